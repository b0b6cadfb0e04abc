#pragma once
// Subset definitions of the older cube releases in the current subset record.

#include "cube/cube_record.h"
#include "cube/old_release_records.h"

// One 56-byte subset record of releases 22 and 23 into `target`: the identifier and the record
// count always; the fields of the old type's kind (atomic, boolean, universal, the three regions);
// an unknown type sets nothing more. Fields the kind does not use are left as the caller gave them.
void m031ConvertSubsetRecord23To31(SubsetRecord& target, const SubsetRecord22& old);
