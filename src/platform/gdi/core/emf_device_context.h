#pragma once
// The enhanced-metafile device context: every GDI call becomes its EMF record, built with
// libUEMF and appended at once, in memory or straight into the file, so that a plot of millions
// of points is written in one pass. The header (frame in 0.01 mm, the reference device in pixels
// and millimetres, the handle count, the bounds of what was drawn) is completed when the
// metafile is closed.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <uemf.h>

#include "platform/gdi/core/device_context.h"

namespace gdi {

class EmfDeviceContext : public DeviceContext {
public:
  // nullptr when the file cannot be created. An empty file name records in memory; a null
  // frame follows the bounds of what is drawn.
  static std::unique_ptr<EmfDeviceContext> create(const std::string& fileName, const RECT* frame,
                                                  const std::string& description,
                                                  const DisplayMetrics& device);
  ~EmfDeviceContext() override;

  const std::string& fileName() const { return m_fileName; }
  // Writes the end record and completes the header; the bytes go to *memory for a metafile in
  // memory. False when the file could not be written.
  bool finish(std::vector<char>* memory);
  static bool readFile(const std::string& path, std::vector<char>& bytes);

  int32_t deviceCaps(int32_t index) const override;

  void selected(HGDIOBJ object) override;
  void objectDeleted(HGDIOBJ object) override;
  void textColourSet(COLORREF colour) override;
  void backColourSet(COLORREF colour) override;
  void backModeSet(int32_t mode) override;
  void textAlignSet(uint32_t align) override;
  void mapModeSet(int32_t mode) override;
  void windowExtSet(SIZE extent) override;
  void viewportExtSet(SIZE extent) override;
  void windowOrgSet(POINT origin) override;
  void viewportOrgSet(POINT origin) override;
  void saved() override;
  void restored(int32_t level) override;
  void movedTo(POINT p) override;

  bool lineTo(POINT from, POINT to) override;
  bool rectangle(RECT box) override;
  bool ellipse(RECT box) override;
  bool polygon(const POINT* points, int32_t count) override;
  bool polyline(const POINT* points, int32_t count) override;
  bool setPixel(POINT p, COLORREF colour) override;
  bool textOut(POINT p, const std::u16string& text, const std::vector<int32_t>& advances,
               SIZE extent) override;

private:
  EmfDeviceContext() = default;
  // Appends a record made by libUEMF and frees it; false when it could not be made.
  bool append(char* record);
  void write(const void* bytes, size_t size);
  // Grows the bounds of what was drawn by the logical points, widened by the pen.
  void include(const POINT* points, int32_t count, int32_t widen);
  uint32_t emfIndex(HGDIOBJ object);
  RECT boundsOf(const POINT* points, int32_t count) const;

  std::string m_fileName;
  std::FILE* m_file = nullptr;
  bool m_writeFailed = false;
  std::vector<std::vector<char>> m_chunks;  // the records of a metafile in memory
  size_t m_bytes = 0;
  uint32_t m_records = 0;
  std::vector<char> m_header;  // the header record, completed by finish()
  bool m_frameGiven = false;
  DisplayMetrics m_device;
  EMFHANDLES* m_handles = nullptr;
  std::vector<std::pair<HGDIOBJ, uint32_t>> m_objects;  // object -> EMF object index
  bool m_anyDrawn = false;
  RECT m_bounds{0, 0, -1, -1};  // device pixels, inclusive
};

}  // namespace gdi
