#pragma once
// What the small keyed tables share: finding a row by its id, and drawing a
// row by its whole-number weight.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/rng.hpp"

namespace lomavia {

// The row whose `id` is `id`, or nullptr. A plain walk: these tables hold a
// handful of rows and are not read per frame.
template <class Row, size_t N>
const Row* find_row(const std::array<Row, N>& rows, std::string_view id) {
    for (const Row& row : rows)
        if (row.id == id) return &row;
    return nullptr;
}

// One row drawn by its `weight`: a whole number from 0 to the weight sum − 1,
// walked down the rows in table order. The first row stands in should the
// table carry no weight at all.
template <class Row, size_t N>
const Row& draw_weighted(const std::array<Row, N>& rows, engine::Rng& rng) {
    std::array<int64_t, N> weights{};
    for (size_t i = 0; i < N; ++i) weights[i] = rows[i].weight;
    const int drawn = rng.weighted_index_int(weights);
    return rows[drawn < 0 ? 0 : static_cast<size_t>(drawn)];
}

}  // namespace lomavia
