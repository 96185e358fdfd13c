#pragma once
// Small routines that windows of many subsystems rely on. The exact exchange
// order of the two sorts is part of the behaviour: SortNo never touches the
// last element, and SortNoDesc fixes where equal keys end up.

#include <array>
#include <span>
#include <utility>

// Ascending exchange sort of a[0] .. a[size-2]; a[size-1] is a spare element.
template <typename T> void SortNo(std::span<T> a)
{
    const std::ptrdiff_t hi = std::ptrdiff_t(a.size()) - 1;
    for (std::ptrdiff_t i = 0; i < hi; ++i)
        for (std::ptrdiff_t j = i + 1; j < hi; ++j)
            if (a[i] > a[j])
                std::swap(a[i], a[j]);
}

template <typename Container> void SortNo(Container& c)
{
    SortNo(std::span(c.data(), c.size()));
}

// Descending exchange sort of rows on column 0 carrying column 1; the last row
// is a spare row and is never read or written.
template <typename T> void SortNoDesc(std::span<std::array<T, 2>> t)
{
    const std::ptrdiff_t hi = std::ptrdiff_t(t.size()) - 1;
    for (std::ptrdiff_t i = 0; i < hi; ++i)
        for (std::ptrdiff_t j = i + 1; j < hi; ++j)
            if (t[i][0] < t[j][0])
                std::swap(t[i], t[j]);
}

template <typename Container> void SortNoDesc(Container& c)
{
    SortNoDesc(std::span(c.data(), c.size()));
}

double CombCount(int n, int k);
bool IsPrime(int n);
