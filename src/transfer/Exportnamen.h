#pragma once
// The Export folder and the names of everything a transfer leaves there.

#include <string>
#include <vector>

#include "transfer/Transferzustand.h"

inline constexpr std::size_t BasisnameLaenge = 150;

// The text with blanks dropped and the umlauts and ß spelled out (Ä as Ae, ß as ss).
std::string Umschrieben(const std::string& text);

// "yymmdd-" from the last event's date, the venue, "-Me-" and the club name, with
// blanks dropped, umlauts and ß spelled out and everything else outside
// "-", ".", "_", 0-9, A-Z, a-z turned into "_"; at most 150 characters.
std::string Basisname(const std::string& datum, const std::string& ort, const std::string& vereinsname);
// The base name after its first "-Me-".
std::string Vereinsteil(const std::string& basisname);

// Program folder + "/Export", and a file in it.
std::string Exportordner();
std::string Exportpfad(const std::string& name);

// The names the RTF writers give their files, and the ones the documents end up with.
std::string MeldebogenRohname();                  // "MeldeBog.rtf"
std::string ListenRohname(int nummer);             // "List-001.rtf"
std::string MeldebogenName(const std::string& vereinsteil);
std::string ListenName(const std::string& vereinsteil, int nummer);
std::string MeldedateiName(const std::string& basisname);  // base name + ".DSV"
std::string ArchivName(const std::string& basisname);      // base name + ".Zip"

// The printed documents, as their print jobs and PDF files are named.
inline constexpr const char* MeldebogenDruck = "Meldebogen";
inline constexpr const char* MeldelisteDruck = "Meldeliste";
// The PDF file of a printed copy where there is no printer: "Meldebogen_2.pdf".
std::string DruckdateiName(const std::string& dokument, int kopie);
// Removes the PDF files of the copies an earlier transfer printed, so that Export never
// mixes the copies of two transfers. Only these names are touched, and only regular files.
void LoescheAlteDruckdateien();

// Makes sure the Export folder exists and sets the base name and club part from the
// meet title record, the last event record and club record 1.
void BereiteExportVor(Transferzustand& zustand);

// Moves the RTF documents to their final names; a document that was not written is skipped.
void BenenneDokumenteUm(const Transferzustand& zustand);

// The files that go into the archive, in their order: entry file, entry form, list pages;
// like the moves, a document that was not written is left out.
std::vector<std::string> Exportdateien(const Transferzustand& zustand);
