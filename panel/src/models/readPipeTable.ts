// A table written with pipes, as a readme's paragraph holds it once its lines are joined.

const divider = (cell: string) => /^:?-{2,}:?$/.test(cell);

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

  const rows: string[][] = [];
  for (let at = 0; at < cells.length; at += columns + 1) rows.push(cells.slice(at, at + columns));
  if (rows.findIndex((row) => row.every(divider)) !== 1) return null;

  const kept = rows.filter((row, at) => at !== 1 && row.length === columns && row.some((cell) => cell !== ""));
  return kept.length >= 2 ? kept : null;
}
