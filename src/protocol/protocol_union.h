#pragma once
// The variants of a data-carrying enum (a "Union") name follow-up messages and cacheable requests;
// these rules tie those records to the variants' roles. Only a variant's own records count.
//
//   #[kestrion_request] #[kestrion_cacheable] #[kestrion_next_response(Status)] GetStatus(u8),
//   #[kestrion_response] Status(Reading),

#include <string>
#include <string_view>
#include <vector>

#include "base/generation_error.h"
#include "model/type_entry.h"

// The variant names of a "NextRequest" or "NextResponse" value: split at every comma, each piece
// trimmed, empty pieces dropped. Repeated names are kept in place.
std::vector<std::string_view> split_follow_up_names(std::string_view value);

// Checks each variant in declaration order, all of its rules before the next variant: a cacheable
// message is a request or subscription request, every "NextResponse" target is a variant of this
// union with "Response", and every "NextRequest" target one with "Request".
Status check_union_variants(std::string_view union_name, const std::vector<TypeEntry>& variants);
