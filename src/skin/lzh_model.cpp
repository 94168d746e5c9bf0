#include "skin/lzh_model.h"

#include <utility>

namespace lumora::skin::lzh {
namespace {

constexpr int rebuild_frequency = 0x8000;

}  // namespace

HuffmanTree::HuffmanTree() {
    for (int symbol = 0; symbol < symbol_count; ++symbol) {
        frequency_[symbol] = 1;
        child_[symbol] = symbol + node_count;
    }
    frequency_[node_count] = 0xFFFF;  // stops the search in `count`
    join_leaves();
}

void HuffmanTree::count(int symbol) {
    if (frequency_[root] == rebuild_frequency) halve_frequencies();
    for (int node = parent_[symbol + node_count];; node = parent_[node]) {
        const int frequency = ++frequency_[node];
        int place = node;
        while (frequency_[place + 1] < frequency) ++place;
        if (place != node) {
            std::swap(frequency_[node], frequency_[place]);
            std::swap(child_[node], child_[place]);
            adopt_children(node);
            adopt_children(place);
            node = place;
        }
        if (node == root) return;
    }
}

void HuffmanTree::halve_frequencies() {
    int leaves = 0;
    for (int node = 0; node < node_count; ++node) {
        if (child_[node] < node_count) continue;
        frequency_[leaves] = (frequency_[node] + 1) / 2;
        child_[leaves++] = child_[node];
    }
    join_leaves();
}

void HuffmanTree::join_leaves() {
    for (int pair = 0, node = symbol_count; node < node_count; pair += 2, ++node) {
        const int frequency = frequency_[pair] + frequency_[pair + 1];
        int place = node;
        for (; frequency < frequency_[place - 1]; --place) {
            frequency_[place] = frequency_[place - 1];
            child_[place] = child_[place - 1];
        }
        frequency_[place] = frequency;
        child_[place] = pair;
    }
    for (int node = 0; node < node_count; ++node) adopt_children(node);
}

void HuffmanTree::adopt_children(int node) {
    const int child = child_[node];
    parent_[child] = node;
    if (child < node_count) parent_[child + 1] = node;
}

}  // namespace lumora::skin::lzh
