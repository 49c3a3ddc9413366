// A stable sort for short lists. The one of libstdc++ 12 draws a deprecation warning from clang.
#pragma once

#include <algorithm>
#include <functional>

namespace korvi {

template <class Key = std::identity>
void sort_stably(auto& list, auto before, Key key = {}) {
  for (auto next = list.begin(); next != list.end(); ++next)
    std::rotate(std::ranges::upper_bound(list.begin(), next, std::invoke(key, *next), before, key), next, next + 1);
}

}  // namespace korvi
