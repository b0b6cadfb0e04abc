#pragma once
// The palettes file "PalettesFile.QDX": opened (or created) at start-up, left open for the whole
// run, and rewritten whole after every library change, so that it always holds the libraries as
// the user last left them.

#include <cstdint>
#include <string>

#include "brushing/palettes_record.h"

class RecordFile;

extern PalettesRecord gPalettes;         // the file's image while the program runs
extern std::string gPalettesFilePath;    // full path of the palettes file
extern int16_t gPalettesFileNumber;      // 1 while the file is open, 0 when not

// Gives the full path of the palettes file (m029GetPalettesFilePath at start-up). It may raise
// when the settings folder cannot be found; that is reported like any other failure to open.
using PalettesFilePathFn = std::string (*)();

// Opens the palettes file, or creates it with empty libraries, and fills gPalettes. Reports
// through gErrorOccurred (0 success, 1 failure) and the error globals; raises nothing.
//
// A file whose first four bytes are not the signature, or one with the signature that is shorter
// than a whole record, is treated as new: a new record overwrites its start. Library counts out of
// 0..capacity are clamped into it, so no library row beyond what memory holds is ever used.
void m018OpenPalettesFile(PalettesFilePathFn palettesFilePath);

// Copies the five libraries of gPalettes into the palette states of their kinds; the colours are
// taken as stored, not looked up again. The reserved libraries are not loaded.
void m018LoadPaletteLibraries();

// Writes the whole of gPalettes at the start of the open palettes file (after a library change).
void writePalettesFile();

// The open palettes file (shutdown and tests close it).
RecordFile& palettesFile();
void closePalettesFile();
