#pragma once

#include <map>
#include <string>
#include <vector>

#include "jobs.h"
#include "source.h"

namespace pack {

/// The words of each voice clip, by the clip's name.
using Dialogue = std::map<std::string, std::string>;

Dialogue read_dialogue(const std::vector<Source>& sources);

/// One job for each <voice> and <effect> of the sources, which must outlive the jobs.
std::vector<Job> sound_jobs(const std::vector<Source>& sources);

}  // namespace pack
