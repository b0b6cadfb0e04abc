/*
 * Sorts a field into one kind by tests in a fixed order, the first match winning, with the column
 * supplying type, marks and date order. The number and date tests can also be called singly.
 */
#include "import/field_reading.h"

#include "import/missing_marks.h"
#include "import/value_notes.h"
#include "import/variable_types.h"
#include "platform/runtime/text.h"

bool fieldIsNumberOf(std::string_view field, const FieldColumn& column) {
  // Grouping takes the mark the decimal does not use: a decimal ',' gives '.', so "1.234,5" reads
  // even where the column's marks name no grouping.
  const auto groupedBeside = [](char decimal) { return NumberMarks{decimal, decimal == ',' ? '.' : ','}; };
  return isImportNumber(field) || isNumberWithMarks(field, column.marks) ||
         isNumberWithMarks(field, groupedBeside(column.marks.decimal)) ||
         isNumberWithMarks(field, groupedBeside(column.fileDecimal));
}

bool fieldIsDateIn(std::string_view field, DateOrder order) {
  int16_t standard = 0;
  m002CheckForStdDate(field, standard);
  return standard == 1 || isImportDate(field, order);
}

bool fieldIsDateInAnyOrder(std::string_view field) { return readsAsImportDate(field); }

std::string fieldDate(std::string_view field, DateOrder order, bool& timeDropped) {
  return m001GetStdDate(field, order, timeDropped);
}

FieldReads fieldReadsAs(std::string_view field, const FieldColumn& column) {
  if (field.empty()) return FieldReads::Empty;
  if (fieldIsMissingMark(field, column.missing, column.missingMark)) return FieldReads::Missing;
  if (column.type == kNumericType && (fieldIsNumberOf(field, column) || isInfinityText(field))) return FieldReads::Number;
  if (column.type == kDateType &&
      (column.order ? fieldIsDateIn(field, *column.order) : fieldIsDateInAnyOrder(field)))
    return FieldReads::Date;
  // An unread date counts as NotRead only in a Date column and falls through to Text in others; an
  // unread number is NotRead whatever the type.
  if (const std::optional<UnreadNumberText> unread = unreadNotationOf(field, true);
      unread && (column.type == kDateType || !unread->date))
    return FieldReads::NotRead;
  return FieldReads::Text;
}
