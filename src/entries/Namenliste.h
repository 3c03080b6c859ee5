#pragma once
// The items of the entry dialog's name list and the name addition kept in Vorname.

#include <string>
#include <vector>

#include "entries/Meldedatensaetze.h"

// " ### neuer Name ###" and its English and French forms; always the first item.
std::string NeuerNameEintrag(char sprache);

// The item of a live record: the visible text, blanks, a tab and the SatzNr.
std::string Namenseintrag(const EinzelDatensatz& satz);
std::string Namenseintrag(const StaffelDatensatz& satz, char sprache);

// The items of all live records of the file (from position 1), in list order, after
// the new-name item.
std::vector<std::string> EinzelNamenliste(const std::string& pfad, char sprache);
std::vector<std::string> StaffelNamenliste(const std::string& pfad, char sprache);

// The record number after the tab of an item; 0 when there is none (the new-name item).
int SatzNrAusEintrag(const std::string& eintrag);

// The part of an item the user sees (before the tab, without the blanks behind it).
std::string SichtbarerTeil(const std::string& eintrag);

// The Vorname field with a name addition: addition + "#" + first name, cut to 25.
std::string VornameMitZusatz(const std::string& namenzusatz, const std::string& vorname);
// The first name as that field keeps it beside the addition: cut where both together
// pass the 25 characters.
std::string GespeicherterVorname(const std::string& namenzusatz, const std::string& vorname);
// The addition: the characters before the last "#", without any "#".
std::string NamenzusatzAus(const std::string& vornameFeld);
// The first name: the characters after the last "#" (the whole field without one).
std::string VornameAus(const std::string& vornameFeld);

// The sex word of a record's Geschlecht ('M', 'W', 'X') in the language; "" for others.
std::string Geschlechtswort(char geschlecht, char sprache);
