// A table written with pipes, as a readme's paragraph holds it once its lines are joined.

const divider = (cell: string) => /^:?-{2,}:?$/.test(cell);

/**
 * The rows of `columns` cells, each followed by the empty gap that ends it. A row of another width is dropped up to
 * its own gap, so that the rows after it keep their places.
 */
function cutRows(cells: readonly string[], columns: number): string[][] {
  const rows: string[][] = [];
  for (let at = 0; at < cells.length; ) {
    const end = at + columns;
    if (end <= cells.length && (end === cells.length || cells[end] === "")) {
      rows.push(cells.slice(at, end));
      at = end + 1;
    } else {
      const gap = cells.indexOf("", at);
      at = gap < 0 ? cells.length : gap + 1;
    }
  }
  return rows;
}

/** Rows of cells, the header first; null when the text is no such table. */
export function readPipeTable(text: string): string[][] | null {
  // The digest joins a table's lines with spaces: a bar, a space, a bar is where one row ends.
  const joined = text.replace(/\|\s*\n\s*\|/g, "| |").trim();
  if (!joined.startsWith("|") || !joined.endsWith("|")) return null;
  const cells = joined
    .slice(1, -1)
    .split("|")
    .map((cell) => cell.trim());
  const columns = cells.indexOf("");
  if (columns < 2) return null;

  const rows = cutRows(cells, columns);
  if (rows.findIndex((row) => row.every(divider)) !== 1) return null;

  const kept = rows.filter((row, at) => at !== 1 && row.some((cell) => cell !== ""));
  return kept.length >= 2 ? kept : null;
}
