/*
 * Defines the filter list both Browse buttons hand the open-file dialog: eleven NUL-separated
 * description and pattern pairs.
 */
#include "dialogs/file_filters.h"

const char kBrowseFilters[] =
    "(*.exe)\0*.exe\0"
    "(*.com)\0*.com\0"
    "(*.bat)\0*.bat\0"
    "Group Folders(*.grp)\0*.grp\0"
    "Text Files(*.txt)\0*.txt\0"
    "Write Files(*.WRI)\0*.wri\0"
    "Card File(*.CRD)\0*.CRD\0"
    "Word Files(*.DOC)\0*.doc\0"
    "(*.ini)\0*.ini\0"
    "Help Files(*.HLP)\0*.HLP\0"
    "All Files(*.*)\0*.*\0";
