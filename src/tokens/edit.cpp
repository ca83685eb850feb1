/*
 * Copies a token range and puts replacements in at chosen positions. A map sorts the edits by
 * where they start, and a single walk over the token trees, nested groups included, takes them off
 * its front.
 */
#include "tokens/edit.h"

#include <cstddef>
#include <map>

namespace vorlo {
namespace {

using EditsByPosition = std::map<std::size_t, const Edit*>;

// Recurses only into groups that hold an edit, which the parser has been through before.
void copy_edited(const TokenRange& range, EditsByPosition& pending, Tokens& out) {
  const Tokens& source = range.source();
  for (std::size_t index = range.begin(); index < range.end();) {
    // With no edit left, the source's size lies beyond every tree, so whole trees are copied.
    const std::size_t next_edit = pending.empty() ? source.size() : pending.begin()->first;
    const std::size_t tree_end = source.tree_end(index);
    if (next_edit == index) {
      const Edit& edit = *pending.extract(pending.begin()).mapped();
      out += edit.replacement;
      // An insertion has an empty target, so `index` stays and the tree there is handled next.
      index = edit.target.end();
      continue;
    }
    if (next_edit < tree_end) {
      const std::size_t group = out.open_group(source[index].delimiter, source[index].span);
      out.edit(group).close_span = source[index].close_span;
      copy_edited(range.slice(index + 1, tree_end), pending, out);
      out.close_group(group);
    } else {
      out.append(source, index, tree_end);
    }
    index = tree_end;
  }
}

}  // namespace

Tokens apply_edits(const TokenRange& range, const std::vector<Edit>& edits) {
  EditsByPosition pending;
  // The start is the key, so no two edits may share one.
  for (const Edit& edit : edits) pending.emplace(edit.target.begin(), &edit);
  Tokens out;
  copy_edited(range, pending, out);
  return out;
}

}  // namespace vorlo
