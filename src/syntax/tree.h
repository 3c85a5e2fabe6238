#pragma once
// The syntax tree of one Rust source file: what the analysis reads, and nothing more.
//
// Every node keeps the token range it was parsed from, so any part of it can be rendered again.
// Identifiers are views into the token buffer's text (without the `r#` of a raw identifier); the
// buffer owns that text on the heap, so the views stay valid while the `ParsedFile` lives, moves
// included. Nodes, their lists (`List`) and the parts that only some nodes have (`Box`, which keeps
// the common nodes small) live in the file's arena (see arena.h).
// Function bodies are checked in full but only the items declared inside them are kept; expressions
// are built as trees only where the analysis reads them (const and static initializers, enum
// discriminants); elsewhere an expression is parsed and dropped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "syntax/arena.h"
#include "syntax/token.h"

namespace syntax {

struct Type;
struct GenericArg;

// `#[path]`, `#[path(tokens)]`, `#[path = value]`, `#![...]`, or a doc comment.
enum class AttrStyle : std::uint8_t { Outer, Inner };
enum class AttrForm : std::uint8_t {
  Path,       // `#[inline]`
  List,       // `#[derive(A, B)]`, also with `[...]` or `{...}` delimiters
  NameValue,  // `#[doc = "text"]`; every doc comment has this form
};

// A simple path as written in an attribute or derive list: `a::b::C`, `::std::fmt::Debug`.
struct SimplePath {
  List<std::string_view> segments;
  TokenRange tokens;
  bool leading_colon = false;
};

struct Attribute {
  SimplePath path;              // `doc` for a doc comment
  TokenRange tokens;            // the whole attribute, `#` to `]`
  // List: the delimited group, delimiters included. NameValue: the value's tokens after `=`
  // (a single Literal token for `#[doc = "text"]`). Path: empty.
  TokenRange args;
  AttrStyle style = AttrStyle::Outer;
  AttrForm form = AttrForm::Path;
  bool is_doc_comment = false;  // from `///`, `//!`, `/** */` or `/*! */`: `tokens` is that one token
};

// `pub`, `pub(crate)`, `pub(self)`, `pub(super)`, `pub(in a::b)`, 2015's bare `crate`, or nothing.
enum class VisKind : std::uint8_t { Inherited, Public, Restricted, Crate };
struct Visibility {
  VisKind kind = VisKind::Inherited;
  TokenRange tokens;
};

// `<'a, T: Bound = Default, const N: usize>`; bounds and defaults are checked but not kept.
enum class GenericParamKind : std::uint8_t { Lifetime, Type, Const };
struct GenericParam {
  std::string_view ident;  // without the quote for a lifetime
  List<Attribute> attrs;
  TokenRange tokens;
  GenericParamKind kind = GenericParamKind::Type;
};
struct Generics {
  List<GenericParam> params;
  TokenRange where_clause;  // `where T: Clone, ...`, empty when absent
};

// One segment of a type or expression path: `Vec<u8>`, `Fn(u8) -> u8`, `iter::<T>`. The output
// type of the parenthesised form is checked but not kept (its tokens end the segment's).
enum class PathArgsKind : std::uint8_t { None, Angle, Paren };
struct PathSegment {
  std::string_view ident;  // `self`, `Self`, `super`, `crate` are segments too
  List<GenericArg> args;   // Angle: the arguments in order; Paren: the input types
  TokenRange tokens;
  PathArgsKind args_kind = PathArgsKind::None;
};

// `a::b::C<T>`, `::std::vec::Vec<u8>`, `<T as Trait>::Assoc` (the qualified self is `qself`).
struct Path {
  List<PathSegment> segments;
  Box<Type> qself;  // `<T as Trait>::...`: the type T; empty otherwise
  TokenRange tokens;
  bool leading_colon = false;
};

enum class TypeKind : std::uint8_t {
  Path,         // `Vec<u8>`, `<T as Trait>::Assoc`
  Reference,    // `&'a mut T`
  Pointer,      // `*const T`, `*mut T`
  Slice,        // `[T]`
  Array,        // `[T; N]`
  Tuple,        // `()`, `(A,)`, `(A, B)`
  Paren,        // `(T)`
  Group,        // an invisible group (never produced from source text)
  Never,        // `!`
  Infer,        // `_`
  FnPtr,        // `unsafe extern "C" fn(u8) -> u8`
  ImplTrait,    // `impl Trait + 'a`
  TraitObject,  // `dyn Trait + Send`, or a bare 2015 trait object
  Macro,        // `m!(...)`
};

struct Type {
  Path path;               // Path
  List<Type> elems;        // Reference/Pointer/Slice/Array/Paren/Group: the one element; Tuple: each
  TokenRange tokens;       // the whole type
  TypeKind kind = TypeKind::Path;
  bool is_mut = false;     // Reference or Pointer with `mut`

  // Array: the length expression, which lies between the element type's `;` and the closing
  // bracket (not kept, as it follows from the two). Empty for any other kind.
  TokenRange len() const {
    if (kind != TypeKind::Array || elems.empty()) return {};
    return {elems[0].tokens.end + 1, tokens.end - 1};
  }
};

enum class GenericArgKind : std::uint8_t {
  Lifetime,    // `'a`
  Type,        // `u8`
  Const,       // `3`, `{ N + 1 }`, `-1`
  AssocType,   // `Item = u8`
  AssocConst,  // `N = 3`
  Constraint,  // `Item: Clone`
};
struct GenericArg {
  std::string_view ident;  // AssocType/AssocConst/Constraint: the name before `=` or `:`
  Type type;               // Type and AssocType: the type
  TokenRange tokens;
  GenericArgKind kind = GenericArgKind::Type;
};

// Expression trees are built only for the forms the analysis reads; any other expression is an
// `Other` node that keeps its tokens.
enum class ExprKind : std::uint8_t {
  Lit,        // `1`, `"text"`, `b'a'`, `true` is a Path
  Array,      // `[a, b]` (a repeat `[a; n]` is Other)
  Tuple,      // `()`, `(a,)`, `(a, b)`
  Reference,  // `&a`, `&mut a`
  Paren,      // `(a)`
  Group,      // an invisible group (never produced from source text)
  Unary,      // `-a`, `!a`, `*a`: `op` holds the character
  Path,       // `a::B`, `true`
  Other,
};
struct Expr {
  List<Expr> elems;           // Array/Tuple: each element; Reference/Paren/Group/Unary: the operand
  TokenRange tokens;
  std::uint32_t literal = 0;  // Lit: index of the literal token
  ExprKind kind = ExprKind::Other;
  bool is_mut = false;        // Reference with `mut`
  char op = 0;                // Unary: '-', '!' or '*'
};

// A pattern, as far as the analysis needs it: function arguments read only identifier patterns.
enum class PatKind : std::uint8_t { Ident, Wild, Tuple, Struct, TupleStruct, Path, Reference, Other };
struct Pattern {
  std::string_view ident;    // Ident
  TokenRange tokens;
  PatKind kind = PatKind::Other;
  bool by_ref = false;       // Ident: `ref x`
  bool is_mut = false;       // Ident: `mut x`
};

// One function argument: a receiver (`self`, `&self`, `&'a mut self`, `self: Box<Self>`, `mut self`)
// or a typed argument `pat: Type`. A 2015 trait method may also have an anonymous argument `u8`,
// which is typed with a `Wild` pattern and an empty token range.
struct FnArg {
  List<Attribute> attrs;
  Pattern pat;
  Box<Type> type;             // empty for a receiver without an explicit type
  TokenRange tokens;
  bool is_receiver = false;
  bool receiver_ref = false;  // `&self` and `&mut self`
  bool receiver_mut = false;  // `mut self` or `&mut self`
};

struct Signature {
  std::string_view abi;       // the ABI string literal's source text, empty for bare `extern`
  std::string_view ident;
  Generics generics;
  List<FnArg> inputs;
  Box<Type> output;           // `-> T`
  TokenRange tokens;
  bool is_const = false;
  bool is_async = false;
  bool is_unsafe = false;
  bool is_safe = false;       // `safe fn` inside `unsafe extern` blocks
  bool has_abi = false;       // `extern` or `extern "C"`
  bool variadic = false;      // `...` last, in an extern block
};

enum class FieldsStyle : std::uint8_t { Named, Unnamed, Unit };
struct Field {
  List<Attribute> attrs;
  std::string_view ident;  // empty for a tuple field
  Type type;
  TokenRange tokens;
  Visibility vis;
};
struct Variant {
  List<Attribute> attrs;
  std::string_view ident;
  List<Field> fields;
  Box<Expr> discriminant;  // `= 3`
  TokenRange tokens;
  FieldsStyle style = FieldsStyle::Unit;
};

// `use a::{b, c as d, e::*};` as a tree: a Path node has exactly one child.
enum class UseTreeKind : std::uint8_t { Path, Name, Rename, Glob, Group };
struct UseTree {
  std::string_view ident;   // Path/Name/Rename: the segment or name (`self` included)
  std::string_view rename;  // Rename: the new name, `_` for `as _`
  List<UseTree> children;
  UseTreeKind kind = UseTreeKind::Name;
};

enum class ItemKind : std::uint8_t {
  Const,        // `const X: T = e;`, `const _: T = e;`
  Enum,
  ExternCrate,  // `extern crate a as b;`
  Fn,
  ForeignMod,   // `extern "C" { ... }`
  Impl,
  Macro,        // a macro invocation in item position, `macro_rules!` definitions included
  Mod,          // `mod a;` or `mod a { ... }`
  Static,
  Struct,
  Trait,
  TraitAlias,   // `trait A = B + C;`
  Type,         // `type A<T> = B<T>;` (in traits and extern blocks also without `= B`)
  Union,
  Use,
};

// One item. Which members are filled depends on `kind`, as each member's comment says.
struct Item {
  ItemKind kind = ItemKind::Fn;
  FieldsStyle fields_style = FieldsStyle::Unit;  // Struct, Union
  bool is_mut = false;           // Static: `static mut`
  bool leading_colon = false;    // Use: `use ::a;`
  Visibility vis;
  TokenRange tokens;
  std::string_view ident;        // empty for Impl, ForeignMod, Use and unnamed Macro items
  List<Attribute> attrs;         // outer attributes, then any inner ones of a body (`mod m { #![a] }`)
  Generics generics;             // Fn (in `sig`), Struct, Enum, Union, Type, Trait, TraitAlias, Impl
  Box<Signature> sig;            // Fn
  List<Field> fields;            // Struct, Union
  List<Variant> variants;        // Enum
  Box<Type> type;                // Const, Static, Type (the aliased type), Impl (the self type)
  Box<Expr> expr;                // Const, Static: the initializer
  Box<UseTree> use_tree;         // Use
  std::string_view rename;       // ExternCrate: `as b`
  Box<Path> trait_path;          // Impl: `impl Trait for T`; Macro: the macro's path
  // Mod (inline), Trait, Impl, ForeignMod: the contained items. Fn, Const, Static: every item
  // declared anywhere in the body or initializer, at any depth, in source order. Any kind: also
  // the items declared in blocks inside its types and discriminants (`[u8; { const N: usize = 2; N }]`).
  List<Item> items;
};

struct File {
  List<Attribute> attrs;  // inner attributes, `//!` doc comments included
  List<Item> items;
  // Every attribute parsed anywhere in the file (items, fields, variants, parameters, generic
  // parameters, statements, expressions, match arms), in source order, doc comments included.
  std::vector<TokenRange> attribute_log;
};

// The arena runs no destructors and copies lists byte for byte.
static_assert(std::is_trivially_copyable_v<Item> && std::is_trivially_destructible_v<Item>);
static_assert(std::is_trivially_copyable_v<Attribute> && std::is_trivially_copyable_v<Type>);

}  // namespace syntax
