/*
 * Hands out the list of part tables by value; it is empty.
 */
#include "resources/resource_parts.h"

std::vector<const ResourceTable*> ResourceParts() { return {}; }
