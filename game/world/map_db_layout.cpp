// MapDB::layout lives with the world code because generated maps need the
// generator, which the data library does not link.
#include "game/data/map_db.hpp"
#include "game/world/map_gen.hpp"

namespace lomavia {

MapLayout MapDB::layout(std::string_view map_id) {
    const MapDef& def = get_def(map_id);
    return def.laid_out() ? parse_ascii(def) : MapGen::generate(def);
}

}  // namespace lomavia
