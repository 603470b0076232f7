// Field inspection and operations by name: one Bind per component class lists them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldCodec.h"

namespace prowl {

class Component;

struct FieldInfo {
    std::string name;
    std::function<std::string(const Component&)> read;
    std::function<bool(Component&, std::string_view)> write;  ///< false when the text does not parse
};

struct OperationInfo {
    std::string name;
    bool takesArgument = false;
    std::function<void(Component&, std::string_view)> call;
};

/// A small number of its own for each TypeInfo made, counting from 0 (thread-safe).
size_t NewTypeSlot();

/// What the runtime knows of one component class: its name, its base and what Bind listed.
struct TypeInfo {
    std::string_view name;
    const TypeInfo* base = nullptr;
    /// Its place in per-type tables (the world's lookup by type is an array, not a hash).
    size_t slot = NewTypeSlot();
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view opName) const;
    bool IsA(const TypeInfo& other) const;
};

/// Logs an operation argument that does not parse to the operation's parameter type; the
/// operation is then not called.
void ReportBadArgument(std::string_view typeName, std::string_view operation, std::string_view text);

/// Handed to a class's static Bind: lists its fields and named operations.
class Binder {
public:
    explicit Binder(TypeInfo& info) : info_(info) {}

    /// A public data member, read and written by name through its text form.
    template <typename C, typename F>
    void Field(std::string_view name, F C::*member) {
        info_.fields.push_back({std::string(name),
                                [member](const Component& c) { return FieldCodec<F>::Write(Cast<C>(c).*member); },
                                [member](Component& c, std::string_view text) {
                                    return FieldCodec<F>::Read(text, Cast<C>(c).*member);
                                }});
    }

    /// A value reached through a getter and a setter (engine components that clamp or notify).
    template <typename C, typename F>
    void Property(std::string_view name, F (C::*getter)() const, void (C::*setter)(F)) {
        info_.fields.push_back({std::string(name),
                                [getter](const Component& c) { return FieldCodec<F>::Write((Cast<C>(c).*getter)()); },
                                [setter](Component& c, std::string_view text) {
                                    F value{};
                                    if (!FieldCodec<F>::Read(text, value)) return false;
                                    (Cast<C>(c).*setter)(value);
                                    return true;
                                }});
    }

    /// A read-only value.
    template <typename C, typename F>
    void ReadOnly(std::string_view name, F (C::*getter)() const) {
        info_.fields.push_back({std::string(name),
                                [getter](const Component& c) { return FieldCodec<F>::Write((Cast<C>(c).*getter)()); },
                                [](Component&, std::string_view) { return false; }});
    }

    /// A named operation without argument (buttons, messages, host calls, scheduled calls).
    template <typename C>
    void Operation(std::string_view name, void (C::*fn)()) {
        info_.operations.push_back({std::string(name), false, [fn](Component& c, std::string_view) { (Cast<C>(c).*fn)(); }});
    }

    /// A named operation with one argument, given as text and parsed to the parameter's type.
    template <typename C, typename A>
    void Operation(std::string_view name, void (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_.operations.push_back({std::string(name), true, [fn, opName = std::string(name)](Component& c, std::string_view text) {
                                        Arg value{};
                                        if constexpr (std::is_same_v<Arg, std::string_view>) {
                                            value = text;
                                        } else if (!FieldCodec<Arg>::Read(text, value)) {
                                            ReportBadArgument(C::TypeName, opName, text);
                                            return;
                                        }
                                        (Cast<C>(c).*fn)(value);
                                    }});
    }

private:
    template <typename C>
    static C& Cast(Component& c) { return dynamic_cast<C&>(c); }
    template <typename C>
    static const C& Cast(const Component& c) { return dynamic_cast<const C&>(c); }

    TypeInfo& info_;
};

template <typename T>
const TypeInfo& TypeOf();

/// Builds T's TypeInfo from T::Bind; TypeOf keeps the one it made first.
template <typename T>
TypeInfo MakeTypeInfo() {
    TypeInfo t;
    t.name = T::TypeName;
    if constexpr (!std::is_same_v<typename T::BaseComponent, void>) {
        t.base = &TypeOf<typename T::BaseComponent>();
        Binder b(t);
        if (&T::Bind != &T::BaseComponent::Bind) T::Bind(b);
    } else {
        Binder b(t);
        T::Bind(b);
    }
    return t;
}

/// The TypeInfo of a component class, built once on first use from T::Bind. Small enough to
/// inline: lookups by type ask for it several times per animal and frame.
template <typename T>
inline const TypeInfo& TypeOf() {
    static const TypeInfo info = MakeTypeInfo<T>();
    return info;
}

}  // namespace prowl

/// Declares a component class to the runtime: its name (used by inspection, scenarios and
/// lookup by type) and its base. Put it first in the class body.
#define PROWL_COMPONENT(T, Base)                                                   \
public:                                                                            \
    using BaseComponent = Base;                                                    \
    static constexpr std::string_view TypeName = #T;                               \
    const ::prowl::TypeInfo& Type() const override { return ::prowl::TypeOf<T>(); } \
                                                                                   \
private:
