#pragma once
// The ranking sort of the teaching programs: a descending quicksort on a
// key, pivot the key of the middle item ((lo + hi) div 2), whole items
// exchanged. It is not stable: items with equal keys may change places in
// every pass, and the order they end in is part of a ranking's result
// (the programs sort some rankings twice), so every ranking that must show
// the same order sorts with this one routine.
#include <span>
#include <utility>

namespace rtl {

// Sorts items[lo..hi] (indexes into the span, both inclusive) by falling
// key(item). An empty or one-item range is left as it is.
template <typename Item, typename KeyOf>
void SortRankItems(std::span<Item> items, int lo, int hi, const KeyOf& key)
{
    if (lo >= hi)
        return;
    const auto pivot = key(items[(lo + hi) / 2]);
    int i = lo;
    int j = hi;
    do {
        while (key(items[i]) > pivot)
            ++i;
        while (key(items[j]) < pivot)
            --j;
        if (i <= j) {
            std::swap(items[i], items[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j)
        SortRankItems(items, lo, j, key);
    if (i < hi)
        SortRankItems(items, i, hi, key);
}

// The whole span.
template <typename Item, typename KeyOf>
void SortRankItems(std::span<Item> items, const KeyOf& key)
{
    SortRankItems(items, 0, static_cast<int>(items.size()) - 1, key);
}

}  // namespace rtl
