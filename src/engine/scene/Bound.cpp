/*
 * Finds the nodes that a component's bound fields name, by walking the tree under its node.
 * Bindings chain themselves onto their owner as they are constructed, and the owner later walks
 * that chain to resolve them. A path is matched one segment at a time, and a lookup that finds
 * nothing fit is reported against the template element where there is one.
 */
#include "engine/scene/Bound.hpp"

#include "engine/templates/Element.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace solvarin {
namespace {

struct Candidate {
    Node* node;
    int depth;
    bool isForeign;
};

// A node counts as the owner's own when either of the two has no template element.
bool IsNamedElsewhere(const Node& node, const Node& owner) {
    const Element* element = node.SourceElement();
    const Element* ownerElement = owner.SourceElement();
    return element && ownerElement && element->FileOf("name") != ownerElement->FileOf("component");
}

void Gather(Node& node, const Node& owner, std::string_view name, int depth, std::vector<Candidate>& found) {
    if (node.Name() == name) {
        found.push_back({&node, depth, IsNamedElsewhere(node, owner)});
    }
    for (const auto& child : node.Children()) {
        Gather(*child, owner, name, depth + 1, found);
    }
}

std::vector<Candidate> Candidates(Node& owner, std::string_view path) {
    const std::size_t slash = path.find('/');
    std::vector<Candidate> found;
    Gather(owner, owner, path.substr(0, slash), 0, found);
    // Foreign matches go only if an own one remains; with none, they all stay as the fallback.
    if (!std::ranges::all_of(found, &Candidate::isForeign)) {
        std::erase_if(found, [](const Candidate& candidate) { return candidate.isForeign; });
    }
    if (slash == std::string_view::npos) {
        return found;
    }
    std::vector<Candidate> inner;
    for (const Candidate& outer : found) {
        // Each match becomes the owner for the rest of the path, so foreignness is judged afresh
        // against its file. Depths add up: "header" at 1 with "txtName" 2 below it gives 3.
        for (const Candidate& candidate : Candidates(*outer.node, path.substr(slash + 1))) {
            inner.push_back({candidate.node, outer.depth + candidate.depth, false});
        }
    }
    return inner;
}

} // namespace

Binding::Binding(Component* owner, std::string_view name, Presence presence)
    : _name(name), _presence(presence), _next(std::exchange(owner->_firstBinding, this)) {}

Node* Binding::FindNearest(const Component& owner) const {
    const std::vector<Candidate> found = Candidates(owner.GetNode(), _name);
    // Among equal depths the first found wins, in depth-first order.
    return found.empty() ? nullptr : std::ranges::min(found, {}, &Candidate::depth).node;
}

std::vector<Node*> Binding::FindAll(const Component& owner) const {
    std::vector<Node*> nodes;
    for (const Candidate& candidate : Candidates(owner.GetNode(), _name)) {
        nodes.push_back(candidate.node);
    }
    return nodes;
}

void Binding::Complain(const Component& owner, const Node* unfit) const {
    if (!unfit && _presence == Presence::Optional) {
        return;
    }
    const std::string problem = unfit ? fmt::format("\"{}\" lacks the component that is bound to it", _name)
                                      : fmt::format("nothing is named \"{}\"", _name);
    const Node& culprit = unfit ? *unfit : owner.GetNode();
    if (const Element* element = culprit.SourceElement()) {
        element->Fail(problem);
    }
    throw TemplateError(fmt::format("{}: {}", culprit.Path(), problem));
}

} // namespace solvarin
