/*
 * Walks state and a JSON document side by side, a direction flag choosing whether each step writes
 * the node or reads it. An Archive only points into a document that Save or Load holds on its
 * stack, so it must not outlive the visit. StateBag keeps loaded states as JSON text until their
 * type is first asked for, so loading has to come before that.
 */
#include "sandbox/store/Archive.hpp"

#include "protocol/Schema.hpp"

#include <nlohmann/json.hpp>

namespace solvarin::sandbox {
namespace {

using Document = nlohmann::json;

Document& At(void* node) {
    return *static_cast<Document*>(node);
}

std::string Dump(const Document& document) {
    // A client may have sent any bytes as a name.
    return document.dump(1, ' ', false, Document::error_handler_t::replace);
}

} // namespace

std::string Archive::Save(const Visit& visit) {
    Document document;
    Archive archive(&document, false);
    visit(archive);
    return Dump(document);
}

void Archive::Load(std::string_view text, const Visit& visit) {
    Document document = Document::parse(text);
    Archive archive(&document, true);
    visit(archive);
}

void Archive::TransferRaw(std::map<std::string, std::string>& members) {
    if (_loading) {
        for (const auto& member : At(_node).items()) {
            members[member.key()] = Dump(member.value());
        }
    } else {
        for (const auto& [key, text] : members) {
            At(_node)[key] = Document::parse(text);
        }
    }
}

std::optional<Archive> Archive::Member(std::string_view key) {
    // Indexing adds a missing key as null, so when loading, an absent key and a stored null both
    // leave the value alone.
    Document& member = At(_node)[std::string(key)];
    if (_loading && member.is_null()) {
        return std::nullopt;
    }
    return Archive(&member, _loading);
}

Archive Archive::Element(std::size_t index) {
    // Indexing past the end extends a JSON array and turns a null node into one, which is how
    // saving builds lists and pairs.
    return {&At(_node)[index], _loading};
}

std::size_t Archive::Count(std::size_t count) {
    if (_loading) {
        return At(_node).size();
    }
    At(_node) = Document::array();
    return count;
}

int64_t Archive::Integer(int64_t value) {
    return (_loading ? At(_node) : At(_node) = value).get<int64_t>();
}

double Archive::Real(double value) {
    // JSON has no NaN or infinity, so these are written as 0, and Transfer stores that 0 back into
    // the live value.
    return (_loading ? At(_node) : At(_node) = std::isfinite(value) ? value : 0).get<double>();
}

void Archive::Text(std::string& value) {
    (_loading ? At(_node) : At(_node) = value).get_to(value);
}

void Archive::TransferValue(const Schema& type, void* value) {
    using Kind = Schema::Kind;
    // Loading appends new elements, so the target must start empty; Transfer resets a record
    // before coming here.
    const auto element = [&](std::size_t index, int64_t key) {
        return _loading ? type.add(value, key) : const_cast<void*>(type.at(value, index));
    };
    switch (type.kind) {
        case Kind::Int32:
            return Transfer(*static_cast<int32_t*>(value));
        case Kind::Int64:
            return Transfer(*static_cast<int64_t*>(value));
        case Kind::Bool:
            return Transfer(*static_cast<bool*>(value));
        case Kind::Float:
            return Transfer(*static_cast<float*>(value));
        case Kind::String:
            return Transfer(*static_cast<std::string*>(value));
        case Kind::Record:
            for (const FieldSchema& field : type.fields) {
                if (auto member = Member(field.name)) {
                    member->TransferValue(*field.type, field.In(value));
                }
            }
            return;
        case Kind::Optional:
            if (_loading || type.size(value) > 0) {
                TransferValue(*type.element, element(0, 0));
            }
            return;
        case Kind::List:
            for (std::size_t i = 0, count = Count(type.size(value)); i < count; ++i) {
                Element(i).TransferValue(*type.element, element(i, 0));
            }
            return;
        case Kind::Map:
            for (std::size_t i = 0, count = Count(type.size(value)); i < count; ++i) {
                // The key must be known before its element can be added. A map of 5 to 20 is
                // stored as [[5, 20]]: loading reads 5, adds that entry, then fills in 20.
                const int64_t key = Element(i).Element(0).Integer(_loading ? 0 : type.keyAt(value, i));
                Element(i).Element(1).TransferValue(*type.element, element(i, key));
            }
            return;
    }
}

void StateBag::Persist(Archive& archive) {
    // Refreshes only the states in use; the text of types not asked for since loading stays in
    // _saved and is written back.
    for (const auto& [name, slot] : _slots) {
        if (slot.persist) {
            _saved[std::string(name)] = Archive::Save(slot.persist);
        }
    }
    archive.TransferRaw(_saved);
}

void StateBag::Adopt(std::string_view name, const Slot& slot) {
    _slots[name] = slot;
    if (const auto saved = _saved.find(std::string(name)); saved != _saved.end() && slot.persist) {
        Archive::Load(saved->second, slot.persist);
    }
}

} // namespace solvarin::sandbox
