/*
 * Turns a JSON description into a hierarchy of scene objects in two passes. The first walks the
 * document parent before children, creates or clones each object under the inactive holder,
 * attaches components and queues their fields. The second reads the queued fields once the whole
 * tree exists, so a reference may point to an object described later. Field codecs call back into
 * the builder to resolve objects, assets and dependencies. A failure in either pass destroys the
 * partial tree and is rethrown.
 */
#include "engine/assets/TemplateLoader.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/assets/AssetFields.h"
#include "engine/assets/JsonValues.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TypeCast.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace Engine {
namespace {

// A key outside this list stops the build, so a misspelt property is reported rather than ignored.
// "_comment" is accepted and read by nothing, which leaves room for notes in the data.
constexpr const char* OBJECT_KEYS[] = {"name",       "active",        "layer",
                                       "tag",        "rectTransform", "transform",
                                       "components", "children",      "_comment"};
// A child that is a copy of another template: its name, and optionally its
// pose and whether it is active, are the including template's.
constexpr const char* INCLUDE_KEYS[] = {"include", "name", "active", "transform", "_comment"};
constexpr const char* COMPONENT_KEYS[] = {"type", "enabled", "fields", "_comment"};

template <size_t N>
void CheckKeys(const Json& j, const char* const (&allowed)[N], const char* what) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::find(std::begin(allowed), std::end(allowed), it.key()) == std::end(allowed))
            throw std::runtime_error(std::string("unknown ") + what + " property \"" + it.key() +
                                     "\"");
    }
}

// A missing key leaves out as it was, so callers put the default or current value there first. The
// assignment happens only after the conversion succeeds, and a failed conversion is reported with
// the property's name in front.
template <class T>
void ReadIf(const Json& j, const char* name, T& out) {
    auto it = j.find(name);
    if (it == j.end())
        return;
    try {
        out = it->get<T>();
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("\"") + name + "\": " + e.what());
    }
}

// A layer by number, or by the name the physics settings give it.
int ReadLayer(const Json& j) {
    auto it = j.find("layer");
    if (it == j.end())
        return 0;
    if (it->is_string()) {
        int named = LayerMask::NameToLayer(it->get<std::string>());
        if (named < 0)
            throw std::runtime_error("\"layer\": no layer is named '" + it->get<std::string>() +
                                     "'");
        return named;
    }
    int layer = 0;
    ReadIf(j, "layer", layer);
    if (layer < 0 || layer > 31)
        throw std::runtime_error("\"layer\" must be from 0 to 31 or a layer's name");
    return layer;
}

// A scale of two numbers keeps depth at 1, not 0.
Vector3 ReadScale(const Json& j, Vector3 current) {
    auto it = j.find("scale");
    if (it == j.end())
        return current;
    // Once the key is present the current scale no longer counts: [2, 3] gives (2, 3, 1), while
    // [2, 3, 4] keeps its own depth.
    Vector3 s;
    ReadIf(j, "scale", s);
    if (it->is_array() && it->size() == 2)
        s.z = 1.0f;
    return s;
}

// Holds the state of one build, so a builder serves one document: _root is set by the first object
// made and _pending is never emptied. The context is held by reference and must outlive the
// builder.
class TemplateBuilder final : public FieldReadContext, public AssetFieldContext {
public:
    TemplateBuilder(std::string source, AssetLoadContext& context)
        : _source(std::move(source)), _context(context) {}

    GameObject* Build(const Json& document) {
        try {
            // BuildObject sets _root itself as soon as the root exists, not on return, so the
            // catch below can destroy a tree whose construction stopped halfway.
            _root = BuildObject(document, TemplateHolder(), "");
            for (const auto& p : _pending)
                ReadFields(p);
        } catch (...) {
            if (_root != nullptr)
                DestroyImmediate(_root);
            throw;
        }
        return _root;
    }

    Object* ResolveObject(const Json& reference, const std::type_info& wanted) override;
    std::shared_ptr<void> ResolveAsset(const Json& reference,
                                       const std::type_info& wanted) override;
    const std::string& FieldPath() const override { return _fieldPath; }
    std::shared_ptr<Asset> LoadDependency(const std::string& key,
                                          const detail::SettingsFactory& settings) override {
        return _context.Depend(key, settings);
    }

private:
    // A component whose fields wait for the second pass. The fields pointer leads into the
    // document, which must therefore stay unchanged until Build returns; it is null when the data
    // gave no fields.
    struct PendingComponent {
        Component* component;
        const ComponentTypeInfo* info;
        const Json* fields;
        std::string objectPath;
    };

    GameObject* BuildObject(const Json& j, Transform* parent, const std::string& parentPath);
    GameObject* IncludeObject(const Json& j, Transform* parent, const std::string& path);
    void ReadObjectProperties(const Json& j, GameObject& go);
    void ReadPose(const Json& j, GameObject& go);
    void AddComponent(const Json& j, GameObject& go, const std::string& path);
    void ReadFields(const PendingComponent& p);
    GameObject* FindObject(GameObject* root, const std::string& path) const;
    Object* Pick(GameObject& go, const std::string& component, const std::type_info& wanted,
                 const std::string& path) const;

    std::string _source;
    AssetLoadContext& _context;
    GameObject* _root = nullptr;
    std::vector<PendingComponent> _pending;
    std::string _fieldPath;
};

// Runs before the object is created. Below "Panel/Body" a missing name is reported as
// "Panel/Body/?", at the root as "?". A value that is not a JSON object fails the same way.
std::string ObjectName(const Json& j, const std::string& parentPath) {
    auto name = j.is_object() ? j.find("name") : j.end();
    if (name == j.end() || !name->is_string() || name->get<std::string>().empty()) {
        throw std::runtime_error("object '" + parentPath + (parentPath.empty() ? "" : "/") +
                                 "?': it needs a \"name\"");
    }
    return name->get<std::string>();
}

GameObject* TemplateBuilder::BuildObject(const Json& j, Transform* parent,
                                         const std::string& parentPath) {
    std::string name = ObjectName(j, parentPath);
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    // An include may stand only below the root. For the root itself _root is still null, so the
    // key falls through to CheckKeys, which refuses it as an unknown property.
    if (j.contains("include") && _root != nullptr)
        return IncludeObject(j, parent, path);
    GameObject* go = GameObject::Create(name, j.contains("rectTransform"));
    // Under the inactive holder before any component is added, so none wakes.
    go->GetTransform()->SetParent(parent, false);
    // The first object made is the root. Recording it here also tells the later calls that they
    // are building children.
    if (_root == nullptr)
        _root = go;
    try {
        CheckKeys(j, OBJECT_KEYS, "object");
        ReadObjectProperties(j, *go);
        ReadPose(j, *go);
    } catch (const std::exception& e) {
        throw std::runtime_error("object '" + path + "': " + e.what());
    }
    auto components = j.find("components");
    if (components != j.end()) {
        if (!components->is_array())
            throw std::runtime_error("object '" + path + "': \"components\" must be a list");
        for (const auto& c : *components)
            AddComponent(c, *go, path);
    }
    auto children = j.find("children");
    if (children != j.end()) {
        if (!children->is_array())
            throw std::runtime_error("object '" + path + "': \"children\" must be a list");
        for (const auto& child : *children)
            BuildObject(child, go->GetTransform(), path);
    }
    return go;
}

// The copy is made of the other template as it was built, so its own
// references point into the copy.
GameObject* TemplateBuilder::IncludeObject(const Json& j, Transform* parent,
                                           const std::string& path) {
    try {
        CheckKeys(j, INCLUDE_KEYS, "included object");
        if (!j["include"].is_string())
            throw std::runtime_error("\"include\" names a template by its catalogue key");
        std::string key = j["include"].get<std::string>();
        // Depend yields a template whose fields have already been read, so nothing of the copy is
        // queued in _pending. An asset of another kind fails the cast and an unloaded template has
        // a null root; both are refused.
        auto other = std::dynamic_pointer_cast<TemplateAsset>(_context.Depend(key));
        if (!other || other->Root() == nullptr)
            throw std::runtime_error("'" + key + "' is not a template");
        // The clone hangs under its parent before the overrides are read, so a bad override still
        // leaves it inside the tree that Build destroys.
        GameObject* go = Instantiate(other->Root(), parent, false);
        go->SetName(j["name"].get<std::string>());
        bool active = go->ActiveSelf();
        ReadIf(j, "active", active);
        go->SetActive(active);
        if (j.contains("transform"))
            ReadPose(j, *go);
        return go;
    } catch (const std::exception& e) {
        throw std::runtime_error("object '" + path + "': " + e.what());
    }
}

// An object without these keys is active, on layer 0, and keeps the tag it was created with.
void TemplateBuilder::ReadObjectProperties(const Json& j, GameObject& go) {
    bool active = true;
    ReadIf(j, "active", active);
    go.SetActive(active);
    go.SetLayer(ReadLayer(j));
    std::string tag = go.Tag();
    ReadIf(j, "tag", tag);
    go.SetTag(tag);
}

void TemplateBuilder::ReadPose(const Json& j, GameObject& go) {
    if (auto rect = j.find("rectTransform"); rect != j.end()) {
        if (j.contains("transform"))
            throw std::runtime_error(
                "an object has a \"transform\" or a \"rectTransform\", not both");
        RectTransform* rt = go.GetRectTransform();
        // Each property starts from the transform's current value, so one left out of the JSON is
        // written back unchanged.
        auto read = [&](const char* name, Vector2 (RectTransform::*get)() const,
                        void (RectTransform::*set)(Vector2)) {
            Vector2 v = (rt->*get)();
            ReadIf(*rect, name, v);
            (rt->*set)(v);
        };
        read("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
        read("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
        read("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
        read("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
        read("anchoredPosition", &RectTransform::AnchoredPosition,
             &RectTransform::SetAnchoredPosition);
        Quaternion q = rt->LocalRotation();
        ReadIf(*rect, "rotation", q);
        rt->SetLocalRotation(q);
        rt->SetLocalScale(ReadScale(*rect, rt->LocalScale()));
        return;
    }
    auto t = j.find("transform");
    if (t == j.end())
        return;
    Transform* tf = go.GetTransform();
    Vector3 position = tf->LocalPosition();
    ReadIf(*t, "position", position);
    tf->SetLocalPosition(position);
    Quaternion q = tf->LocalRotation();
    ReadIf(*t, "rotation", q);
    tf->SetLocalRotation(q);
    tf->SetLocalScale(ReadScale(*t, tf->LocalScale()));
}

void TemplateBuilder::AddComponent(const Json& j, GameObject& go, const std::string& path) {
    std::string where = "object '" + path + "'";
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        throw std::runtime_error(where + ": a component needs a \"type\"");
    std::string type = j["type"].get<std::string>();
    where += ", component '" + type + "'";
    try {
        CheckKeys(j, COMPONENT_KEYS, "component");
    } catch (const std::exception& e) {
        throw std::runtime_error(where + ": " + e.what());
    }
    // A type may be registered without a create function. A reference can still name it, through
    // Pick, but data cannot add it.
    const ComponentTypeInfo* info = ComponentRegistry::Find(type);
    if (info == nullptr)
        throw std::runtime_error(where + ": no component type of that name is registered");
    if (!info->create)
        throw std::runtime_error(where + ": that component type cannot be made from data");
    Component* made = go.Attach(info->create());
    bool enabled = true;
    ReadIf(j, "enabled", enabled);
    made->SetEnabled(enabled);
    auto fields = j.find("fields");
    if (fields != j.end() && !fields->is_object())
        throw std::runtime_error(where + ": \"fields\" must be an object");
    // Reading waits because a field may refer to objects and components that come later in the
    // document. The stored address is that of the JSON value inside the document, not of a copy.
    _pending.push_back({made, info, fields != j.end() ? &*fields : nullptr, path});
}

void TemplateBuilder::ReadFields(const PendingComponent& p) {
    if (p.fields == nullptr)
        return;
    std::string where = "object '" + p.objectPath + "', component '" + p.info->name + "'";
    // The keys in the data drive the loop: a field left out is not touched, and an unknown one
    // fails with the names the type does have.
    for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
        auto field = std::find_if(p.info->fields.begin(), p.info->fields.end(),
                                  [&](const FieldInfo& f) { return f.name == it.key(); });
        if (field == p.info->fields.end()) {
            std::string known;
            for (const auto& f : p.info->fields)
                known += (known.empty() ? "" : ", ") + f.name;
            throw std::runtime_error(where + ": no field '" + it.key() +
                                     "' (its fields: " + (known.empty() ? "none" : known) + ")");
        }
        // Set before the read, so a codec that asks for FieldPath gets its own field, for example
        // "Panel/Body.Image.sprite".
        _fieldPath = p.objectPath + "." + p.info->name + "." + field->name;
        try {
            field->read(*p.component, it.value(), *this);
        } catch (const std::exception& e) {
            throw std::runtime_error(where + ", field '" + field->name + "': " + e.what());
        }
    }
}

// Paths start below the root and leave its name out: under "Panel" the weapon is "Body/Weapon",
// though the build's messages say "Panel/Body/Weapon". An empty path or "." is the root itself.
GameObject* TemplateBuilder::FindObject(GameObject* root, const std::string& path) const {
    if (path.empty() || path == ".")
        return root;
    Transform* found = root->GetTransform()->Find(path);
    if (found == nullptr)
        throw std::runtime_error("no object '" + path + "' below the root '" + root->Name() + "'");
    return found->GetGameObject();
}

// Lets the type the field wants decide what a reference means. With no component named, a field
// that accepts a GameObject gets the object itself; otherwise the first component in the list that
// fits is taken.
Object* TemplateBuilder::Pick(GameObject& go, const std::string& component,
                              const std::type_info& wanted, const std::string& path) const {
    if (component.empty() && IsInstanceOf<Object>(&go, wanted))
        return &go;
    const ComponentTypeInfo* named = nullptr;
    if (!component.empty()) {
        named = ComponentRegistry::Find(component);
        // The two transform types pass without a registry entry; named then stays null and the
        // loop compares TypeName instead.
        if (named == nullptr && component != "Transform" && component != "RectTransform")
            throw std::runtime_error("no component type '" + component + "' is registered");
    }
    for (const auto& c : go.Components()) {
        const Component& candidate = *c;
        // A registered name must match the component's exact class, while the test against wanted
        // also accepts derived classes. Both must hold, so naming a component of the wrong kind
        // ends in the error below.
        bool nameFits =
            component.empty() || (named ? std::type_index(typeid(candidate)) == named->type
                                        : component == c->TypeName());
        if (nameFits && IsInstanceOf<Object>(c.get(), wanted))
            return c.get();
    }
    std::string what = component.empty() ? ReadableTypeName(wanted)
                                         : component + " that is a " + ReadableTypeName(wanted);
    throw std::runtime_error("the object '" + (path.empty() ? go.Name() : path) + "' has no " +
                             what);
}

Object* TemplateBuilder::ResolveObject(const Json& reference, const std::type_info& wanted) {
    if (reference.is_string()) {
        // The short form names no component, so for "Body/Weapon" the wanted type alone decides
        // between the object and one of its components.
        std::string path = reference.get<std::string>();
        return Pick(*FindObject(_root, path), "", wanted, path);
    }
    if (!reference.is_object())
        throw std::runtime_error("an object is referred to by its path in the template, not by " +
                                 reference.dump());
    std::string path = reference.value("path", std::string());
    std::string component = reference.value("component", std::string());
    GameObject* root = _root;
    if (reference.contains("template")) {
        std::string key = reference["template"].get<std::string>();
        const CatalogueEntry* self = _context.Entry();
        // A template that names its own key stays with _root: it is still being built, so asking
        // the context for it would make it depend on itself. Without a catalogue entry there is no
        // own key to compare, and the key is looked up.
        if (self == nullptr || self->key != key) {
            auto other = std::dynamic_pointer_cast<TemplateAsset>(_context.Depend(key));
            if (!other || other->Root() == nullptr)
                throw std::runtime_error("'" + key + "' is not a template");
            root = other->Root();
        }
    }
    return Pick(*FindObject(root, path), component, wanted, path);
}

std::shared_ptr<void> TemplateBuilder::ResolveAsset(const Json& reference,
                                                    const std::type_info& wanted) {
    if (!reference.is_string())
        throw std::runtime_error("an asset is named by its catalogue key, not by " +
                                 reference.dump());
    std::string key = reference.get<std::string>();
    std::shared_ptr<Asset> asset = _context.Depend(key);
    void* typed = DynamicCastTo<Asset>(asset.get(), wanted);
    if (typed == nullptr)
        throw std::runtime_error("the asset '" + key + "' is not a " + ReadableTypeName(wanted));
    // Shares ownership with asset but points at the address the cast gave, so holding the result
    // keeps the whole asset alive. The cast has to come first, because a void pointer no longer
    // carries a type by which to adjust the address.
    return std::shared_ptr<void>(asset, typed);
}

}  // namespace

std::shared_ptr<TemplateAsset> BuildTemplate(const Json& document, const std::string& source,
                                             AssetLoadContext& context) {
    if (!document.is_object())
        throw std::runtime_error("a template is a JSON object describing its root");
    TemplateBuilder builder(source, context);
    GameObject* root = builder.Build(document);
    // From here the TemplateAsset is responsible for the tree, and its destructor destroys the
    // root; the builder does so only when Build throws.
    return std::make_shared<TemplateAsset>(root, source);
}

}  // namespace Engine
