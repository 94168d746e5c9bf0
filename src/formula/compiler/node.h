#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "formula/draw_ref.h"

namespace lumora {

class Operand;
class Preparation;

/// How a subtree moves through the history.
struct Travel {
    /// It may read a later draw, so its value at a past draw may depend on the candidate.
    bool looks_ahead = false;
    /// Roughly how many draws one evaluation visits; nested walks multiply.
    double visits = 1;
};

/// The travel of several operands that are evaluated side by side.
Travel travel_of(std::span<const Operand> operands);

/// A node of a compiled formula. To its users it never changes, so trees share their subtrees freely.
class tbtreenode {
public:
    explicit tbtreenode(Travel travel = {}) : travel_(travel) {}
    virtual ~tbtreenode() = default;

    virtual std::int32_t value(DrawRef at) const = 0;

    /// A tree that gives the same values and errors within one history, faster. `self` holds this node.
    virtual Operand prepared(const Operand& self, Preparation& preparation) const;

    const Travel& travel() const { return travel_; }

private:
    Travel travel_;
};

using node_cell = std::shared_ptr<const tbtreenode>;

/// A subtree as its parent holds it. Most arguments are constants, and those need no node and no call.
class Operand {
public:
    explicit Operand(std::int32_t constant) : constant_(constant) {}
    explicit Operand(node_cell node) : node_(std::move(node)) {}

    std::int32_t value(DrawRef at) const { return node_ ? node_->value(at) : constant_; }

    bool is_constant() const { return !node_; }
    std::int32_t constant() const { return constant_; }
    /// Null for a constant.
    const node_cell& node() const { return node_; }

    Travel travel() const { return node_ ? node_->travel() : Travel{}; }
    Operand prepared(Preparation& preparation) const { return node_ ? node_->prepared(*this, preparation) : *this; }

private:
    node_cell node_;
    std::int32_t constant_ = 0;
};

using Arguments = std::span<const Operand>;

template <typename Node, typename... Parts>
Operand make_node(Parts&&... parts) {
    return Operand(node_cell(new Node(std::forward<Parts>(parts)...)));
}

}  // namespace lumora
