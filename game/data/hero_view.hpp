#pragma once
// What the data tables read of the hero: its class, advancement and the
// progress counters that unlock rules and tome drops look at. The hero
// implements it; the tables never change the hero.
#include <cstdint>
#include <string_view>

namespace lomavia {

class HeroView {
public:
    virtual ~HeroView() = default;

    virtual std::string_view class_id() const = 0;
    virtual int advancement() const = 0;
    virtual bool is_peerless() const = 0;
    // Progress statistics; a missing entry reads as 0.
    virtual int64_t total_kills() const = 0;
    virtual int64_t kills_of(std::string_view enemy_type) const = 0;
    virtual int64_t trial_best() const = 0;
    virtual int64_t rift_best() const = 0;
    virtual int64_t abyss_best() const = 0;
    // Whether the progress list of unlocked hidden classes holds the id.
    virtual bool has_hidden_class(std::string_view class_id) const = 0;
    // A default school, or one in the list of learned schools.
    virtual bool school_unlocked(std::string_view school_id) const = 0;
};

}  // namespace lomavia
