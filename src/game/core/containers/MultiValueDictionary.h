#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

namespace kestro {

/// A map from a key to its values, in the order in which they were added.
template <class K, class V>
class MultiValueDictionary : public std::unordered_map<K, std::vector<V>> {
 public:
  void Add(const K& key, V value) { (*this)[key].push_back(std::move(value)); }
};

}  // namespace kestro
