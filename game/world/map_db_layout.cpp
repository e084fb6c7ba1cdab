// MapDB::layout lives with the world code because generated maps need the
// generator, which the data library does not link.
#include "game/data/map_db.hpp"
#include "game/world/map_gen.hpp"

namespace lomavia {

MapLayout MapDB::layout(std::string_view map_id) {
    const MapDef& def = get_def(map_id);
    // The world's own maps never change, so each is generated once a run:
    // that is a third of a map change. A temporary definition (a challenge
    // run's map, or one a test sets up) may differ each time and is made anew.
    const auto make = [&def] { return def.laid_out() ? parse_ascii(def) : MapGen::generate(def); };
    const bool fixed = has(map_id) && !TEMP.contains(map_id);
    if (!fixed) return make();
    static std::map<std::string, MapLayout, std::less<>> made;
    auto it = made.find(map_id);
    if (it == made.end()) it = made.emplace(std::string(map_id), make()).first;
    return it->second;
}

}  // namespace lomavia
