/*
 * Generates the body of `visit_map` as a state machine written out as nested matches, since the
 * two entries may come in either order. visit_map_body is the start and branches to tag_first or
 * content_first, and both end in finish, which accepts no further tag or content. A state is a
 * Transitions value that match_next_key turns into code, and inner states are built before the
 * outer ones that contain them. The generated code hands values on in the locals `__field`,
 * `__content` and `__ret`, and reads from `__map` throughout.
 */
#include "de/enum_adjacently_map.h"

#include "de/enum_variants.h"
#include "de/map_access.h"
#include "de/missing.h"
#include "de/value.h"
#include "support/search.h"

namespace vorlo::de::enum_adjacently {
namespace {

Tokens next_key(const Ident& key_visitor, const attr::TagType& keys) {
  // The `?` leaves the whole generated method if the key cannot be read.
  return QUOTE(R"(
    _vorlo::de::MapAccess::next_key_seed(
        &mut __map,
        _vorlo::__private229::de::@key_visitor { tag: @tag, content: @content, }
    )?
  )",
               key_visitor, keys.tag, keys.content);
}

// An `Option<TagOrContentField>`. Any other key is an error, or is passed over with its value.
Tokens next_relevant_key(const attr::Container& attrs) {
  if (attrs.deny_unknown_fields) return next_key({"TagOrContentFieldVisitor"}, attrs.tag);
  // This visitor has a third answer, for other keys. The loop below filters it out, so both ways
  // give the same type and match_next_key needs one set of patterns.
  const Tokens any_key = next_key({"TagContentOtherFieldVisitor"}, attrs.tag);
  const Tokens skip = skip_value();
  // The outer braces make this an expression that can stand after `match`. With the keys `x`, tag,
  // content, the first call passes over `x` and its value and stops at the tag, and the next call
  // gives the content. If the map ends first, `__rk` is still `None`.
  return QUOTE(R"({
    let mut __rk: _vorlo::__private229::Option<_vorlo::__private229::de::TagOrContentField> =
        _vorlo::__private229::None;
    while let _vorlo::__private229::Some(__k) = @any_key {
        match __k {
            _vorlo::__private229::de::TagContentOtherField::Other => {
                @skip
                continue;
            },
            _vorlo::__private229::de::TagContentOtherField::Tag => {
                __rk = _vorlo::__private229::Some(_vorlo::__private229::de::TagOrContentField::Tag);
                break;
            }
            _vorlo::__private229::de::TagContentOtherField::Content => {
                __rk = _vorlo::__private229::Some(
                    _vorlo::__private229::de::TagOrContentField::Content
                );
                break;
            }
        }
    }
    __rk
  })",
               any_key, skip);
}

// One state of the machine: what to do on each key, and at the end of the map.
struct Transitions {
  // These two are put inside braces, so they may be statements that end in a value.
  Tokens on_tag;
  Tokens on_content;
  Tokens on_end;  // as it stands after `=>`
};

Tokens match_next_key(const attr::Container& attrs, const Transitions& state) {
  const Tokens key = next_relevant_key(attrs);
  // The arm for `None` comes last, so `on_end` may end in a comma, be a block or be a plain
  // expression.
  return QUOTE(R"(
    match @key {
        _vorlo::__private229::Some(_vorlo::__private229::de::TagOrContentField::Tag) => {
            @on_tag
        }
        _vorlo::__private229::Some(_vorlo::__private229::de::TagOrContentField::Content) => {
            @on_content
        }
        _vorlo::__private229::None => @on_end
    }
  )",
               key, state.on_tag, state.on_content, state.on_end);
}

Tokens end_without_tag(const attr::Container& attrs) {
  // Serves the start state and content_first alike: a map without a tag fails whether or not it
  // had content.
  const Tokens error = missing_entry({attrs.tag.tag});
  return QUOTE("{ @error }", error);
}

Tokens read_tag(const Parameters& params) {
  const std::string& type_name = params.type_name();
  // `__Field` and `VARIANTS` are defined in the statements around the visitor, so this code works
  // only there.
  return QUOTE(R"(
    _vorlo::de::MapAccess::next_value_seed(
        &mut __map,
        _vorlo::__private229::de::AdjacentlyTaggedEnumVariantSeed::<__Field> {
            enum_name: @type_name,
            variants: VARIANTS,
            fields_enum: _vorlo::__private229::PhantomData
        }
    )?
  )",
               type_name);
}

// The variant's value when the content is absent; nothing if it cannot do without.
std::optional<Tokens> without_content(const Parameters& params, const ast::Variant& variant,
                                      const attr::Container& attrs) {
  // A variant with its own function has to be given content to call it on. A unit variant has no
  // value to read, so it passes.
  if (variant.attrs.deserialize_with && variant.shape != ast::Shape::Unit) return std::nullopt;
  // This test goes by the shape the variant has when it is read, and the one after it by the shape
  // it was declared with.
  if (deserialized_shape(variant) == ast::Shape::Unit) {
    const Tokens value = empty_variant(params, variant, attrs);
    return QUOTE("_vorlo::__private229::Ok(@value)", value);
  }
  // Tuple and struct variants that still have something to read cannot do without content.
  if (variant.shape != ast::Shape::Newtype) return std::nullopt;
  const Tokens missing_field = missing_field_fn(variant.syntax.tokens.span());
  const Tokens path = variant_path(params, variant.ident);
  // The path of a newtype variant is also a function, so `map` can use it to wrap the value, while
  // an error passes through unchanged.
  return QUOTE("@missing_field(@content).map(@path)", missing_field, attrs.tag.content, path);
}

Tokens end_without_content(const Parameters& params, ast::Variants variants,
                           const attr::Container& attrs) {
  Tokens error = missing_entry({attrs.tag.content});
  // Stays empty if each variant has a value, because a `_` arm after a complete set would be
  // unreachable.
  Tokens fallthrough;
  const Tokens arms = enum_::for_each_deserialized(variants, [&](const ast::Variant& variant) {
    const Tokens tag = enum_::tag_of(variant);
    if (const std::optional<Tokens> value = without_content(params, variant, attrs)) {
      return QUOTE("@tag => @value,", tag, value);
    }
    // One `_` arm stands for all variants that need content, however often this is set. With a
    // unit variant `A` and a struct variant `B` that has fields to read, the result is an arm for
    // `A` and then `_` with the error.
    fallthrough = QUOTE("_ => @error", error);
    return Tokens();
  });
  // Without arms a match would serve no purpose, so the error stands alone. This also covers an
  // enum with no variants to read.
  if (arms.empty()) return error;
  return QUOTE("match __field { @arms @fallthrough }", arms, fallthrough);
}

// Both entries have been read, into `__ret`.
Tokens finish(const attr::Container& attrs) {
  // The map is read to its end even though both values are known, so that a repeated entry is
  // noticed.
  return match_next_key(attrs, {.on_tag = duplicate_entry({attrs.tag.tag}),
                                .on_content = duplicate_entry({attrs.tag.content}),
                                .on_end = QUOTE("_vorlo::__private229::Ok(__ret),")});
}

Tokens tag_first(const Parameters& params, ast::Variants variants, const attr::Container& attrs) {
  // Refers to the `__field` that the last template of this function binds. end_without_content
  // matches on the same local.
  const Tokens seed = seed_value(QUOTE("__field"));
  const Tokens both_read = finish(attrs);
  const Tokens read_content = QUOTE(R"(
    let __ret = _vorlo::de::MapAccess::next_value_seed(&mut __map, @seed)?;
    @both_read
  )",
                                    seed, both_read);
  const Tokens tag = read_tag(params);
  // The tag is known at this point, so the content can go straight to its type without a buffer.
  const Tokens rest =
      match_next_key(attrs, {.on_tag = duplicate_entry({attrs.tag.tag}),
                             .on_content = read_content,
                             .on_end = end_without_content(params, variants, attrs)});
  return QUOTE("let __field = @tag; @rest", tag, rest);
}

Tokens tag_after_content(const Parameters& params, ast::Variants variants,
                         const attr::Container& attrs) {
  const Tokens tag = read_tag(params);
  const bool has_variants = any_of(
      variants, [](const ast::Variant& variant) { return !variant.attrs.skip_deserializing; });
  // With all variants skipped, `__Field` has no values. An empty match on it satisfies the
  // compiler in place of a result, and code after it could never run.
  if (!has_variants) return QUOTE("match @tag {}", tag);
  // The expression that reads the tag sits inside the seed, so the tag is read from the map when
  // `__seed` is made, before the buffered content is used.
  const Tokens seed = seed_value(tag);
  const Tokens both_read = finish(attrs);
  // The buffer is replayed through a deserializer that has the map's own error type, so `?` needs
  // no conversion.
  return QUOTE(R"(
    let __seed = @seed;
    let __deserializer = _vorlo::__private229::de::ContentDeserializer::<__A::Error>::new(__content);
    let __ret = _vorlo::de::DeserializeSeed::deserialize(__seed, __deserializer)?;
    @both_read
  )",
               seed, both_read);
}

// The content waits in a buffer until the tag says what it is.
Tokens content_first(const Parameters& params, ast::Variants variants,
                     const attr::Container& attrs) {
  // `on_tag` relies on the `__content` that the template below binds before this match.
  const Tokens rest = match_next_key(attrs, {.on_tag = tag_after_content(params, variants, attrs),
                                             .on_content = duplicate_entry({attrs.tag.content}),
                                             .on_end = end_without_tag(attrs)});
  const Tokens content = buffer_value();
  return QUOTE("let __content = @content; @rest", content, rest);
}

}  // namespace

Tokens seed_value(const Tokens& variant) {
  // The two markers carry no data, but Rust wants all fields of a struct to be given. Both the map
  // and the sequence code make their seeds here, so they stay in step with the struct.
  return QUOTE(R"(
    __Seed {
        variant: @variant,
        marker: _vorlo::__private229::PhantomData,
        lifetime: _vorlo::__private229::PhantomData,
    }
  )",
               variant);
}

Tokens visit_map_body(const Parameters& params, ast::Variants variants,
                      const attr::Container& attrs) {
  // The start state, with nothing read yet. An empty map goes straight to the error for a missing
  // tag.
  return match_next_key(attrs, {.on_tag = tag_first(params, variants, attrs),
                                .on_content = content_first(params, variants, attrs),
                                .on_end = end_without_tag(attrs)});
}

}  // namespace vorlo::de::enum_adjacently
