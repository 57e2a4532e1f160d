/*
 * Turns the text of a simple expression into its tree by recursive descent, or refuses it by
 * returning nothing. The source is cut into tokens once; then sums call terms, terms call signed
 * operands, and those call indexed primaries, while parentheses, lists, arguments and indices lead
 * back to sums. One ParserState travels through the whole descent and its position only moves
 * forward, so the first refusal ends the parse. Depth is passed down by value and bounds the
 * recursion; the node count in the state grows across the whole tree and bounds its size.
 */
#include "simple_parse.hpp"

#include <array>
#include <utility>

#include "evalbox/transform_names.hpp"

namespace expressions {
namespace {

using Kind = SimpleToken::Kind;

// Null past the last token, so next_is treats a source that stops early like one with the wrong
// symbol.
const SimpleToken* peek(const ParserState& s) { return s.pos < s.tokens.size() ? &s.tokens[s.pos] : nullptr; }

bool next_is(const ParserState& s, char symbol) {
    const SimpleToken* t = peek(s);
    return t && t->is_symbol(symbol);
}

// Counts one node made; false once the count exceeds the limit.
bool count_node(ParserState& s) { return ++s.nodes <= kMaxSimpleNodes; }

// Finished calls, lists and negations pass through here too; their children were counted when they
// were made, so this adds one for the node itself.
std::optional<SimpleNode> leaf(ParserState& s, SimpleNode node) {
    if (!count_node(s)) return std::nullopt;
    return node;
}

SimpleNode with_children(SimpleNode::Kind kind, std::vector<SimpleNode> children) {
    SimpleNode node;
    node.kind = kind;
    node.children = std::move(children);
    return node;
}

// A chain of one precedence level: operands parsed by `operand` and joined by the ops
// that `op_of` knows, grouped from the left.
template <class Operand, class OpOf>
std::optional<SimpleNode> parse_chain(ParserState& s, std::size_t depth, Operand operand, OpOf op_of) {
    auto first = operand(s, depth);
    if (!first) return std::nullopt;
    SimpleNode chain;
    chain.kind = SimpleNode::Kind::Binary;
    chain.children.push_back(std::move(*first));
    // 1 - 2 + 3 ends as children 1, 2, 3 with ops Sub, Add, and costs five counts: three leaves
    // and one per op.
    while (const SimpleToken* t = peek(s)) {
        const std::optional<SimpleOp> op = t->kind == Kind::Symbol ? op_of(t->text[0]) : std::nullopt;
        // A token that is no op of this level stays unread: in 2 * 3 + 4 the term chain stops at
        // the plus and the sum chain takes it.
        if (!op) break;
        ++s.pos;
        auto next = operand(s, depth);
        if (!next || !count_node(s)) return std::nullopt;
        chain.children.push_back(std::move(*next));
        chain.ops.push_back(*op);
    }
    // A lone operand is passed up as it is, so a plain 5 stays a Number instead of a Binary
    // without ops. The explicit move avoids copying its whole subtree.
    if (chain.ops.empty()) return std::move(chain.children.front());
    return chain;
}

std::optional<SimpleOp> sum_op(char c) {
    if (c == '+') return SimpleOp::Add;
    if (c == '-') return SimpleOp::Sub;
    return std::nullopt;
}

std::optional<SimpleOp> term_op(char c) {
    if (c == '*') return SimpleOp::Mul;
    if (c == '/') return SimpleOp::Div;
    if (c == '%') return SimpleOp::Rem;
    return std::nullopt;
}

// A name, or a call when "(" follows the path.
std::optional<SimpleNode> parse_name(ParserState& s, std::size_t depth) {
    // The path is rebuilt from tokens, so white space around a point is dropped and "Math . PI"
    // finds Math.PI.
    std::string path = peek(s)->text;
    ++s.pos;
    while (next_is(s, '.')) {
        ++s.pos;
        const SimpleToken* t = peek(s);
        if (!t || t->kind != Kind::Name) return std::nullopt;
        path += '.';
        path += t->text;
        ++s.pos;
    }
    SimpleNode node;
    // What follows the path picks the table, so Math.sin without parentheses and time with them
    // are both refused. An unknown function is refused before its arguments are parsed. Their
    // number is not checked here: wiggle() gives a Call without children.
    if (next_is(s, '(')) {
        ++s.pos;
        auto function = lookup_simple_function(path);
        if (!function) return std::nullopt;
        auto arguments = parse_simple_list(s, ')', depth + 2);
        if (!arguments) return std::nullopt;
        node = with_children(SimpleNode::Kind::Call, std::move(*arguments));
        node.function = *function;
    } else {
        auto name = lookup_simple_name(path);
        if (!name) return std::nullopt;
        node.kind = SimpleNode::Kind::Name;
        node.name = *name;
    }
    return leaf(s, std::move(node));
}

std::optional<SimpleNode> parse_primary(ParserState& s, std::size_t depth) {
    const SimpleToken* t = peek(s);
    // From the top, a primary sits at depth 2, and each pair of parentheses adds 5: 3 here, then 1
    // each in the sum and the term. Twelve nested pairs put the inner primary at 62, which passes;
    // a thirteenth is refused.
    if (!t || depth >= 63) return std::nullopt;
    switch (t->kind) {
        case Kind::Number: {
            SimpleNode node;
            node.number = t->number;
            ++s.pos;
            return leaf(s, std::move(node));
        }
        case Kind::Text: {
            SimpleNode node;
            node.kind = SimpleNode::Kind::Text;
            node.text = t->text;
            ++s.pos;
            return leaf(s, std::move(node));
        }
        case Kind::Name: return parse_name(s, depth);
        case Kind::Symbol: break;
    }
    if (t->is_symbol('(')) {
        ++s.pos;
        auto inner = parse_simple_sum(s, depth + 3);
        if (!inner || !next_is(s, ')')) return std::nullopt;
        ++s.pos;
        // Parentheses leave no node behind: (1 + 2) * 3 keeps its grouping because the inner
        // Binary becomes the first operand of the outer one.
        return inner;
    }
    if (t->is_symbol('[')) {
        ++s.pos;
        auto items = parse_simple_list(s, ']', depth + 2);
        if (!items) return std::nullopt;
        return leaf(s, with_children(SimpleNode::Kind::List, std::move(*items)));
    }
    return std::nullopt;
}

// The primary followed by its index suffixes, held as one Index node.
std::optional<SimpleNode> parse_indexed(ParserState& s, std::size_t depth) {
    auto base = parse_primary(s, depth);
    if (!base || !next_is(s, '[')) return base;
    // A bracket is an index only after a primary; at the start of one, parse_primary reads it as a
    // list, so [4, 5][1] is a List under an Index.
    SimpleNode index = with_children(SimpleNode::Kind::Index, {});
    index.children.push_back(std::move(*base));
    while (next_is(s, '[')) {
        ++s.pos;
        auto position = parse_simple_sum(s, depth + 2);
        // Each suffix costs one count besides the nodes of its position, although all suffixes
        // share one Index node.
        if (!position || !next_is(s, ']') || !count_node(s)) return std::nullopt;
        ++s.pos;
        index.children.push_back(std::move(*position));
    }
    return index;
}

}  // namespace

std::optional<SimpleNode> parse_simple_sum(ParserState& s, std::size_t depth) {
    if (depth > kMaxSimpleDepth) return std::nullopt;
    return parse_chain(s, depth + 1, parse_term, sum_op);
}

std::optional<SimpleNode> parse_term(ParserState& s, std::size_t depth) {
    return parse_chain(s, depth + 1, parse_unary, term_op);
}

std::optional<SimpleNode> parse_unary(ParserState& s, std::size_t depth) {
    // Minus signs recurse straight into this function, past the check in parse_simple_sum, hence a
    // check of its own.
    if (depth > kMaxSimpleDepth) return std::nullopt;
    // A unary plus makes no counted node; its operand is still taken as a number.
    bool plus = false;
    while (next_is(s, '+')) {
        ++s.pos;
        plus = true;
        // Plus signs are looped over, yet each uses up a level: with depth starting at 2, sixty of
        // them before a number pass, and one more makes parse_primary refuse.
        if (++depth >= kMaxSimpleDepth + 1) return std::nullopt;
    }
    std::optional<SimpleNode> node;
    if (next_is(s, '-')) {
        ++s.pos;
        auto operand = parse_unary(s, depth + 1);
        if (!operand) return std::nullopt;
        std::vector<SimpleNode> children;
        children.push_back(std::move(*operand));
        node = leaf(s, with_children(SimpleNode::Kind::Negate, std::move(children)));
    } else {
        node = parse_indexed(s, depth);
    }
    if (!node || !plus) return node;
    // However many plus signs were read, one Positive wraps the operand. It stands outside a minus
    // that followed them, so + - 2 becomes a Positive around a Negate.
    std::vector<SimpleNode> children;
    children.push_back(std::move(*node));
    return with_children(SimpleNode::Kind::Positive, std::move(children));
}

// The caller has consumed the opening bracket; this consumes the closing one. An empty list is
// accepted, but an item must follow a comma, so [1,] is refused.
std::optional<std::vector<SimpleNode>> parse_simple_list(ParserState& s, char closing, std::size_t depth) {
    std::vector<SimpleNode> items;
    if (next_is(s, closing)) {
        ++s.pos;
        return items;
    }
    for (;;) {
        auto item = parse_simple_sum(s, depth + 1);
        if (!item) return std::nullopt;
        items.push_back(std::move(*item));
        if (next_is(s, closing)) {
            ++s.pos;
            return items;
        }
        if (!next_is(s, ',')) return std::nullopt;
        ++s.pos;
    }
}

std::optional<SimpleName> lookup_simple_name(std::string_view path) {
    using K = SimpleName::Kind;
    static constexpr std::pair<std::string_view, K> kNames[] = {
        {"time", K::Time},
        {"value", K::Value},
        {"index", K::LayerIndex},
        {"thisLayer.index", K::LayerIndex},
        {"inPoint", K::InPoint},
        {"thisLayer.inPoint", K::InPoint},
        {"outPoint", K::OutPoint},
        {"thisLayer.outPoint", K::OutPoint},
        {"startTime", K::StartTime},
        {"thisLayer.startTime", K::StartTime},
        {"thisComp.width", K::CompWidth},
        {"thisComp.height", K::CompHeight},
        {"thisComp.duration", K::CompDuration},
        {"thisComp.frameDuration", K::FrameDuration},
        {"Math.PI", K::Pi},
        {"Math.E", K::E},
    };
    for (const auto& [name, kind] : kNames) {
        if (name == path) return SimpleName{kind};
    }
    // The layer object of the script language carries only some of the transform
    // properties directly; all of them through "transform".
    const bool on_layer = path.starts_with("thisLayer.");
    // Both prefixes are ten characters long, and they are peeled off in this order, so
    // thisLayer.transform. is understood and the reverse is not. With neither prefix, the bare
    // property name is looked up.
    if (on_layer) path.remove_prefix(10);
    const bool in_transform = path.starts_with("transform.");
    if (in_transform) path.remove_prefix(10);
    for (std::size_t i = 0; i < evalbox::kTransformPropertyNames.size(); ++i) {
        const auto& property = evalbox::kTransformPropertyNames[i];
        if (property.name != path) continue;
        // Only a property written directly after thisLayer. has to be marked on_layer; with
        // transform. in between, the mark is not consulted.
        if (on_layer && !in_transform && !property.on_layer) return std::nullopt;
        // The tree stores the position in the table, so its meaning depends on the order of
        // kTransformPropertyNames, and the cast needs that table to hold at most 256 entries.
        return SimpleName{K::Property, static_cast<std::uint8_t>(i)};
    }
    return std::nullopt;
}

std::optional<SimpleFunction> lookup_simple_function(std::string_view path) {
    using K = SimpleFunction::Kind;
    // Fields are filled by position, so the one-argument Math entries name a curve only to reach
    // unary. ease, easeIn and easeOut share one kind and differ in curve alone, whereas linear has
    // a kind of its own.
    static constexpr std::pair<std::string_view, SimpleFunction> kFunctions[] = {
        {"wiggle", {K::Wiggle}},
        {"loopOut", {K::LoopOut}},
        {"loopIn", {K::LoopIn}},
        {"linear", {K::Linear, EaseCurve::Linear}},
        {"ease", {K::Ease, EaseCurve::Ease}},
        {"easeIn", {K::Ease, EaseCurve::EaseIn}},
        {"easeOut", {K::Ease, EaseCurve::EaseOut}},
        {"clamp", {K::Clamp}},
        {"valueAtTime", {K::ValueAtTime}},
        {"add", {K::Add}},
        {"sub", {K::Sub}},
        {"mul", {K::Mul}},
        {"div", {K::Div}},
        {"length", {K::Length}},
        {"degreesToRadians", {K::DegreesToRadians}},
        {"radiansToDegrees", {K::RadiansToDegrees}},
        {"Math.sin", {K::MathUnary, EaseCurve::Linear, MathUnary::Sin}},
        {"Math.cos", {K::MathUnary, EaseCurve::Linear, MathUnary::Cos}},
        {"Math.tan", {K::MathUnary, EaseCurve::Linear, MathUnary::Tan}},
        {"Math.abs", {K::MathUnary, EaseCurve::Linear, MathUnary::Abs}},
        {"Math.exp", {K::MathUnary, EaseCurve::Linear, MathUnary::Exp}},
        {"Math.log", {K::MathUnary, EaseCurve::Linear, MathUnary::Log}},
        {"Math.asin", {K::MathUnary, EaseCurve::Linear, MathUnary::Asin}},
        {"Math.acos", {K::MathUnary, EaseCurve::Linear, MathUnary::Acos}},
        {"Math.atan", {K::MathUnary, EaseCurve::Linear, MathUnary::Atan}},
        {"Math.sqrt", {K::MathUnary, EaseCurve::Linear, MathUnary::Sqrt}},
        {"Math.ceil", {K::MathUnary, EaseCurve::Linear, MathUnary::Ceil}},
        {"Math.floor", {K::MathUnary, EaseCurve::Linear, MathUnary::Floor}},
        {"Math.round", {K::MathUnary, EaseCurve::Linear, MathUnary::Round}},
        {"Math.pow", {K::MathPow}},
        {"Math.atan2", {K::MathAtan2}},
        {"Math.min", {K::MathMin}},
        {"Math.max", {K::MathMax}},
    };
    for (const auto& [name, function] : kFunctions) {
        if (name == path) return function;
    }
    return std::nullopt;
}

std::shared_ptr<const SimpleNode> parse_simple_source(std::string_view source) {
    // The raw text is searched before quotes are recognised, so a quoted text containing either
    // pair is refused too.
    if (source.find("//") != std::string_view::npos || source.find("/*") != std::string_view::npos) return nullptr;
    auto tokens = tokenize_simple(source);
    if (!tokens) return nullptr;
    while (!tokens->empty() && tokens->back().is_symbol(';')) tokens->pop_back();
    if (tokens->empty()) return nullptr;
    // The state refers to the vector instead of copying it, and peek takes its end as the end of
    // input, so the trailing ';' tokens have to be gone by now.
    ParserState state{*tokens};
    auto tree = parse_simple_sum(state, 0);
    // A sum stops at the first token it cannot use, so leftovers are caught here: "1 2" and "1; 2"
    // both yield a tree for 1 with tokens remaining.
    if (!tree || state.pos != tokens->size()) return nullptr;
    return std::make_shared<const SimpleNode>(std::move(*tree));
}

}  // namespace expressions
