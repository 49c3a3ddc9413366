// A story is one view on sample data. Each file of stories/ exports a table of them.
import type { ComponentChildren } from "preact";

export type Stories = Record<string, () => ComponentChildren>;

const files = import.meta.glob<Stories>("./stories/*.tsx", { eager: true, import: "default" });

/** By "file/story". */
export const stories: Stories = Object.fromEntries(
  Object.entries(files).flatMap(([path, table]) =>
    Object.entries(table).map(([name, story]) => [`${path.replace(/^.*\/|\.tsx$/g, "")}/${name}`, story]),
  ),
);
