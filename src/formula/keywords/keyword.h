#pragma once

#include <QStringView>
#include <optional>
#include <span>
#include <vector>

#include "formula/compiler/node.h"

namespace lumora {

struct Keyword;

/// Where a keyword evaluates its arguments.
enum class Reach {
    here,    ///< at its own draw only
    jump,    ///< once, at some other draw
    steps,   ///< also one or two draws back
    window,  ///< over a stretch of earlier draws
};

/// A call whose arguments have been prepared.
struct PreparedCall {
    const Keyword& keyword;
    Arguments args;
    Operand plain;  ///< evaluates the call by the keyword's own rule
    Preparation& preparation;
};

/// A function of the formula language.
struct Keyword {
    const char* name;
    /// A call with fewer does not compile, so `evaluate` can count on these.
    int least_arguments;
    std::int32_t (*evaluate)(Arguments args, DrawRef at);
    Reach reach = Reach::here;
    /// Makes a faster node for a prepared call, or gives back the plain one.
    Operand (*shortcut)(const PreparedCall& call) = nullptr;
    /// The index of an argument that counts draws back, and so leads ahead when it is negative.
    std::optional<int> distance_argument;
};

std::span<const Keyword> general_keywords();
std::span<const Keyword> look_back_keywords();
std::span<const Keyword> distribution_keywords();
std::span<const Keyword> number_history_keywords();
std::span<const Keyword> matrix_keywords();
std::span<const Keyword> list_keywords();
std::span<const Keyword> list_history_keywords();
std::span<const Keyword> pattern_keywords();
std::span<const Keyword> chart_keywords();

/// The keywords of all families.
std::span<const Keyword> formula_keywords();

/// Nothing for an unknown name or too few arguments.
std::optional<Operand> make_call(QStringView name, std::vector<Operand> arguments);
/// Why `make_call` gives nothing for a call with that many arguments; empty where it gives a node.
QString call_fault(QStringView name, std::size_t argument_count);

}  // namespace lumora
