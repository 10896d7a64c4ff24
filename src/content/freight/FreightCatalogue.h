// The freight assets: the map's companies, with the cargo types of data/cargo.json and the jobs of
// data/jobs.json.
#pragma once

namespace korvo {

/// Needs the table of proper names, which it adds to. Faulty data throws a DataError.
void InstallFreight();

}  // namespace korvo
