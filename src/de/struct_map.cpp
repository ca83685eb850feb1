#include "de/struct_map.h"

#include "codegen/construct.h"
#include "codegen/field_i.h"
#include "de/map_access.h"
#include "de/missing.h"
#include "de/value.h"
#include "de/wrappers.h"
#include "tokens/quote.h"

namespace vorlo::de::struct_ {
namespace {

// What `piece` makes of each field that passes `filter` and of the local that holds it.
template <class Piece>
Tokens for_each_local(ast::Fields fields, bool (*filter)(const ast::Field&), const Piece& piece) {
  return concat(fields, [&](const ast::Field& field) {
    return filter(field) ? piece(field, field_i(field.member.index)) : Tokens();
  });
}

Tokens declare_locals(ast::Fields fields, bool has_flatten) {
  Tokens locals = for_each_local(fields, is_kept, [](const ast::Field& field, const Ident& local) {
    return QUOTE("let mut @local: _vorlo::__private229::Option<@ty> = _vorlo::__private229::None;",
                 local, field.ty);
  });
  if (!has_flatten) return locals;
  return QUOTE(R"(
    @locals
    let mut __collect = _vorlo::__private229::Vec::<_vorlo::__private229::Option<(
        _vorlo::__private229::de::Content,
        _vorlo::__private229::de::Content
    )>>::new();
  )",
               locals);
}

Tokens read_value(const Parameters& params, const ast::Field& field) {
  if (const std::optional<Wrapper> wrapper = wrap_deserialize_field_with(params, field)) {
    return QUOTE(R"({
      @definition
      match _vorlo::de::MapAccess::next_value::<@type>(&mut __map) {
          _vorlo::__private229::Ok(__wrapper) => __wrapper.value,
          _vorlo::__private229::Err(__err) => {
              return _vorlo::__private229::Err(__err);
          }
      }
    })",
                 wrapper->definition, wrapper->type);
  }
  const Tokens next_value =
      QUOTE_AT(field.span(), "_vorlo::de::MapAccess::next_value::<@ty>", field.ty);
  return QUOTE("@next_value(&mut __map)?", next_value);
}

Tokens value_arms(const Parameters& params, ast::Fields fields) {
  return for_each_local(fields, is_kept, [&](const ast::Field& field, const Ident& local) {
    const Tokens duplicate = duplicate_entry(field.attrs.name.deserialize_name);
    const Tokens value = read_value(params, field);
    return QUOTE(R"(
      __Field::@local => {
          if _vorlo::__private229::Option::is_some(&@local) {
              return @duplicate;
          }
          @local = _vorlo::__private229::Some(@value);
      }
    )",
                 local, duplicate, value);
  });
}

Tokens unknown_key_arm(const attr::Container& attrs, bool has_flatten) {
  if (has_flatten) {
    const Tokens value = buffer_value();
    return QUOTE(R"(
      __Field::__other(__name) => {
          __collect.push(_vorlo::__private229::Some((__name, @value)));
      }
    )",
                 value);
  }
  if (attrs.deny_unknown_fields) return {};  // reading the key has failed already
  const Tokens skip = skip_value();
  return QUOTE("_ => { @skip }", skip);
}

Tokens key_loop(const Parameters& params, ast::Fields fields, const attr::Container& attrs,
                bool has_flatten) {
  const Tokens next_key = QUOTE("_vorlo::de::MapAccess::next_key::<__Field>(&mut __map)?");
  Tokens arms = value_arms(params, fields);
  arms += unknown_key_arm(attrs, has_flatten);
  if (arms.empty()) {  // `__Field` has no variants, and a loop over it would be unreachable code
    return QUOTE(
        "_vorlo::__private229::Option::map(@next_key, |__impossible| match __impossible {});",
        next_key);
  }
  return QUOTE(R"(
    while let _vorlo::__private229::Some(__key) = @next_key {
        match __key {
            @arms
        }
    }
  )",
               next_key, arms);
}

Tokens extract_kept(ast::Fields fields, const attr::Container& attrs) {
  return for_each_local(fields, is_kept, [&](const ast::Field& field, const Ident& local) {
    const fragment::Match missing{expr_is_missing(field, attrs)};
    return QUOTE(R"(
      let @local = match @local {
          _vorlo::__private229::Some(@local) => @local,
          _vorlo::__private229::None => @missing
      };
    )",
                 local, missing);
  });
}

Tokens extract_flattened(ast::Fields fields) {
  return for_each_local(fields, is_flattened, [](const ast::Field& field, const Ident& local) {
    const Tokens deserialize = field.attrs.deserialize_with
                                   ? to_tokens(*field.attrs.deserialize_with)
                                   : QUOTE_AT(field.span(), "_vorlo::de::Deserialize::deserialize");
    return QUOTE(R"(
      let @local: @ty = @deserialize(_vorlo::__private229::de::FlatMapDeserializer(
          &mut __collect,
          _vorlo::__private229::PhantomData
      ))?;
    )",
                 local, field.ty, deserialize);
  });
}

// Flattened fields take the entries they know out of `__collect`; what is left is unknown.
// There is no iterator here, since its traits are out of scope under `no_implicit_prelude`.
Tokens deny_leftovers() {
  return QUOTE(R"(
    _vorlo::__private229::Vec::retain(&mut __collect, _vorlo::__private229::Option::is_some);
    if let [_vorlo::__private229::Some((__key, _)), ..] = &__collect[..] {
        if let _vorlo::__private229::Some(__key) = _vorlo::__private229::de::content_as_str(__key) {
            return _vorlo::__private229::Err(
                _vorlo::de::Error::custom(format_args!("unknown field `{}`", &__key))
            );
        } else {
            return _vorlo::__private229::Err(
                _vorlo::de::Error::custom(format_args!("unexpected map key"))
            );
        }
    }
  )");
}

Tokens finished_value(const Tokens& path, const Parameters& params, ast::Fields fields,
                      const attr::Container& attrs) {
  const auto value_of = [&](const ast::Field& field) {
    if (!field.attrs.skip_deserializing) return to_tokens(field_i(field.member.index));
    return to_tokens(fragment::Expr{expr_is_missing(field, attrs)});
  };
  const Tokens value = into_value(params, construct(path, ast::Shape::Struct, fields, value_of));
  return QUOTE("_vorlo::__private229::Ok(@value)", value);
}

}  // namespace

Tokens deserialize_map(const Tokens& path, const Parameters& params, ast::Fields fields,
                       const attr::Container& attrs, bool has_flatten) {
  Tokens body = declare_locals(fields, has_flatten);
  body += key_loop(params, fields, attrs, has_flatten);
  body += let_container_default(attrs);
  body += extract_kept(fields, attrs);
  body += extract_flattened(fields);
  if (has_flatten && attrs.deny_unknown_fields) body += deny_leftovers();
  body += finished_value(path, params, fields, attrs);
  return body;
}

}  // namespace vorlo::de::struct_
