#pragma once

#include <vector>

#include "jobs.h"
#include "paragraph.h"
#include "sounds.h"
#include "source.h"

namespace pack {

/// One job for each <picture> of the sheets. art/README.md describes what a sheet may hold besides plain SVG.
std::vector<Job> picture_jobs(const std::vector<Source>& sheets, const Dialogue& dialogue,
                              const Typesetter& typesetter);

}  // namespace pack
