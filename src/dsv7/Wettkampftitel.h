#pragma once
// The titles of an event in German, English and French, built from its distance, stroke
// and exercise ("100 m Freistil", "4x100 m Freestyle", "50 m Nage libre Jambes"), and
// the exercise read back from a German title. The German title has the form the entry
// files read distance and stroke from.

#include <string>

namespace dsv7 {

struct Titel {
  std::string D, E, F;  // Windows-1252
};

// anzahlStarter above 1: a relay ("4x100 m ..."); strecke 0: a distance of its own kind,
// left out of the title. technik F R B S L X, ausuebung GL BE AR ST WE GB X, and KB KR
// (kicks prone and supine, with technik S).
Titel Wettkampftitel(int anzahlStarter, int strecke, char technik, const std::string& ausuebung);

// The exercise a German title (Windows-1252) names: KB, KR, BE, AR, ST, WE, GB, X, or GL.
std::string AusuebungAusTitel(const std::string& titelD);

}  // namespace dsv7
