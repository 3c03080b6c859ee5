#pragma once
// The two examples of the format-7 standard as test data, and small lists for the tables.

#include <string>
#include <vector>

// The bytes of a file in beispiele/ (CR LF as published).
std::string Beispiel(const std::string& name);

// The standard's definition list with its slip mended (the rating of event 5 named kind F
// where event 5 is defined with kind E).
std::string Definitionsbeispiel();
// The standard's club entry list with its slips mended (the contact line broken in two
// before the e-mail address, one KARIABSCHNITT ending in ":"); its file name with the
// club cut to 16, not 8, characters.
std::string Meldelistenbeispiel();

// The text with one piece replaced (which must be there once).
std::string Ersetzt(std::string text, const std::string& alt, const std::string& neu);

// The lines, each ended by CR LF.
std::string CrLfZeilen(const std::vector<std::string>& zeilen);

// Every LF as CR LF.
std::string MitCrLf(const std::string& text);

// A short definition list of the version, LF only, every element the meet folder needs
// once; the lines between VERANSTALTUNG and DATEIENDE can be given.
std::string Kurzliste(const std::string& mitte, int version = 7);

// The standard's definition list as format 8 writes it, built from the format-7 example by
// what format 8 changed: the version, BANKVERBINDUNG with the account holder, LASTSCHRIFT,
// kick events (KB, KR) and an event of sex D with a rating of its own, the fees per swimmer
// and per section, and the final's rating named with its own kind (101 F).
std::string Format8Beispiel();
