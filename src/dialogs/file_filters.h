// The open-file filter list that both Browse buttons offer (the Run dialog's
// and the Menu Editor's): eleven pairs of description and pattern.
#pragma once

// Each string ends with a NUL and the list with a further one, as the
// open-file dialog takes it.
extern const char kBrowseFilters[];
