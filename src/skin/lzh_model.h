#pragma once

#include <array>

// What the packing and the unpacking side of the skin coder must agree on: LZ77 with adaptive Huffman codes.
namespace lumora::skin::lzh {

constexpr int window_size = 4096;
constexpr int shortest_match = 3;
constexpr int longest_match = 60;
/// Symbols below this are bytes; the others are match lengths, from the shortest up.
constexpr int first_match_symbol = 256;

/// A position's upper six bits have a fixed prefix code; its lower six follow as they are.
struct PositionGroup {
    int first_byte;   ///< the group's first code, padded to eight bits
    int first_upper;  ///< the value that this code stands for
    int code_length;
};
constexpr std::array<PositionGroup, 6> position_groups{
    {{0, 0, 3}, {32, 1, 4}, {80, 4, 5}, {144, 12, 6}, {192, 24, 7}, {240, 48, 8}}};

/// The code tree, which adapts to the symbols that have passed. Nodes are kept in order of frequency.
class HuffmanTree {
public:
    HuffmanTree();

    /// Follows the bits that `next_bit` yields down to a symbol.
    template <typename NextBit>
    int read(NextBit next_bit) {
        int node = child_[root];
        while (node < node_count) node = child_[node + next_bit()];
        count(node - node_count);
        return node - node_count;
    }

    /// Hands the bits of a symbol to `put_bit`.
    template <typename PutBit>
    void write(int symbol, PutBit put_bit) {
        write_path(parent_[symbol + node_count], put_bit);
        count(symbol);
    }

private:
    static constexpr int symbol_count = first_match_symbol + longest_match - shortest_match + 1;
    static constexpr int node_count = 2 * symbol_count - 1;
    static constexpr int root = node_count - 1;

    template <typename PutBit>
    void write_path(int node, PutBit& put_bit) const {
        if (node == root) return;
        write_path(parent_[node], put_bit);
        put_bit(node & 1);
    }

    void count(int symbol);
    void halve_frequencies();
    void join_leaves();
    void adopt_children(int node);

    std::array<int, node_count + 1> frequency_{};
    /// The first of a node's two children; for a leaf, its symbol + `node_count`.
    std::array<int, node_count> child_{};
    /// By node, and beyond them the leaf of each symbol.
    std::array<int, node_count + symbol_count> parent_{};
};

}  // namespace lumora::skin::lzh
