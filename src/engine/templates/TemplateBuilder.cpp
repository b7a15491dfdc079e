/*
 * Builds live nodes from an expanded element tree in two phases. Populate creates the nodes,
 * attaches their components and configures them; Build then resolves bindings, marks the tree
 * finished, creates the components and refreshes activity. The _unfinished flag links the phases:
 * a build started below an unfinished parent stops after the first one, and the outer build
 * completes both.
 */
#include "engine/templates/TemplateBuilder.hpp"

#include "engine/Engine.hpp"
#include "engine/scene/Node.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/templates/Element.hpp"

#include <fmt/core.h>

namespace solvarin {
namespace {

std::string NameOf(const Element& element) {
    return std::string(element.Text("name", element.tag));
}

// Has to run after Configure, because looking an attribute up through Find is what sets wasRead.
// Attributes that a style filled in arrive already marked.
void RejectUnreadAttributes(const Element& element) {
    for (const Element::Attribute& attribute : element.attributes) {
        if (!attribute.wasRead) {
            attribute.location.Fail(fmt::format("<{}> has no attribute \"{}\"", element.tag, attribute.name));
        }
    }
}

} // namespace

Node& TemplateBuilder::Build(const Element& element, Node* parent) {
    Node& root = Node::CreateUnfinished(NameOf(element), parent);
    std::vector<Component*> components;
    try {
        Populate(root, element);
        // Built from another template's `Configure`: the outer build finishes both.
        if (root._parent->_unfinished) {
            return root;
        }
        components = root.ComponentsBelow(Search::IncludeInactive);
        for (Component* component : components) {
            component->ResolveBindings();
        }
    } catch (...) {
        // Drops the whole partial tree, with the nodes that nested builds hung below it.
        root.Detach().reset();
        throw;
    }

    // Comes before Create, so that a component that instantiates a template below these nodes gets
    // a complete build and not the early return above.
    MarkFinished(root);
    root._awaitsActivation = true;
    for (Component* component : components) {
        component->Create();
    }
    root._awaitsActivation = false;
    root.RefreshActivity();
    root._parent->ChildrenChanged();
    return root;
}

void TemplateBuilder::Populate(Node& node, const Element& element) {
    // Only the address is kept, so the element must outlive the node.
    node._element = &element;
    node._activeSelf = element.Bool("active", true);
    node.SetTag(element.Text("tag"));
    if (element.Has("layer")) {
        node._layer = Layer::Named(element.Text("layer"));
    }
    node.SetLocalPosition(element.Vector("position"));
    node.SetLocalRotation(element.Float("rotation"));
    node.SetLocalScale(element.Vector("scale", {1, 1}));
    AddComponents(node, element);

    for (const Element& child : element.children) {
        if (child.tag == "Add") {
            AddComponents(node, child);
        } else if (!child.IsData()) {
            Populate(Node::CreateUnfinished(NameOf(child), &node), child);
        }
    }
}

void TemplateBuilder::AddComponents(Node& node, const Element& element) {
    const std::size_t first = node._components.size();
    if (element.tag != "Node" && element.tag != "Add") {
        AddComponent(node, element, element.tag);
    }
    for (const std::string_view name : element.Words("component")) {
        AddComponent(node, element, name);
    }
    // Configures just what this element added: if the node had two components, an Add that names
    // two more configures indices 2 and 3. All of them are attached before the first is
    // configured.
    for (std::size_t i = first; i < node._components.size(); ++i) {
        node._components[i]->Configure(element);
    }
    RejectUnreadAttributes(element);
}

void TemplateBuilder::AddComponent(Node& node, const Element& element, std::string_view name) {
    const ComponentRegistry::Factory factory = Service<ComponentRegistry>().Find(name);
    if (!factory) {
        element.Fail(fmt::format("there is no component \"{}\"", name));
    }
    node.Attach(std::unique_ptr<Component>(factory()));
}

void TemplateBuilder::MarkFinished(Node& node) {
    node._unfinished = false;
    for (const auto& child : node._children) {
        MarkFinished(*child);
    }
}

} // namespace solvarin
