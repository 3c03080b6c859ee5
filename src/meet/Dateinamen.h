#pragma once
// The names of the files in the meet folder; an existing file is found whatever the case
// of its name, a new one gets the name as given here.

#include <string_view>

namespace meet {

namespace Dateiname {
inline constexpr std::string_view Veranstaltung = "Veranst.Tit";
inline constexpr std::string_view Wettkaempfe = "WkTitel.Dat";
inline constexpr std::string_view Meldegeld = "MeldGeld.Dat";
inline constexpr std::string_view Verein = "M_Verein.dat";
inline constexpr std::string_view Einzelmeldungen = "EMeldung.Dat";
inline constexpr std::string_view Staffelmeldungen = "SMeldung.Dat";
inline constexpr std::string_view Kampfrichter = "Kari.Dat";
inline constexpr std::string_view Bemerkungen = "Bemerk.Dat";
inline constexpr std::string_view Export = "Export";
}  // namespace Dateiname

}  // namespace meet
