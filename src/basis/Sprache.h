#pragma once
// The three languages of the program.

namespace basis {

// Whether the letter is one of the three languages; the dialogs leave their texts empty otherwise.
inline bool BekannteSprache(char sprache) { return sprache == 'D' || sprache == 'E' || sprache == 'F'; }

}  // namespace basis
