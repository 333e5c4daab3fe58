#pragma once
// The four settings of the report window's frame "Data Base". Held by the document for the
// run only; the project file does not save them.

#include <string>

namespace kav {

struct ReportDatabaseSettings {
    std::string name = "MyProject"; ///< "DataBase Name", without extension
    std::string location = "C:\\";  ///< "Data Base Location"
    std::string setName = "T1";     ///< "Save Report As"
    std::string sets = "2";         ///< "No. Sets"
};

} // namespace kav
