#pragma once

// A component lists the fields a reader may see once, beside their declarations and in declared
// order, in a member template that hands each field's name and reference to a visitor:
//
//     template <class Visitor>
//     void Fields(Visitor& v) const {
//         v("lifes", lifes);
//         v("coll", coll, gf::view::Enabled{});
//     }
//
// Every reader walks the same list (the state dump shows each field by its type, the table of
// controls that input scripts reach takes its buttons, toggles and sliders from it), so a field
// added to the list reaches all of them. A visitor takes (name, field) and (name, field, view).

namespace gf::view {

// A view tag says how a field is shown where its type alone does not say it.

/// Only whether it is shown: a component's object, or a scene object, active in the hierarchy.
struct Shown {};
/// A label's text while the label is shown; nothing while it is hidden.
struct ShownText {};
/// Whether a component is switched on, rather than whether the reference is set.
struct Enabled {};
/// A component shown as its scene object.
struct AsObject {};
/// A fill image whose parent object shows and hides it, rather than its own.
struct FillShownByParent {};
/// A fill image with its tint.
struct TintedFill {};
/// Images read as "full" where they show `full` and "empty" elsewhere (life icons, level pips).
template <class Look>
struct FullOrEmpty {
    const Look& full;
};
template <class Look>
FullOrEmpty(const Look&) -> FullOrEmpty<Look>;

}  // namespace gf::view
