#pragma once
// Where "Permissions" and "StringResources" records may stand: permissions on endpoint servers,
// string resources on named top-level types.

#include "model/generation_error.h"
#include "model/schema.h"

Status check_resource_attachment(const Schema& schema);
