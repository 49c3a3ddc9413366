// The yardstick for counting a log: Node reads a file and parses each line, and does nothing with it.
import { createReadStream } from "node:fs";

const start = performance.now();
let carried = "";
for await (const block of createReadStream(process.argv[2], "utf8")) {
  const lines = (carried + block).split("\n");
  carried = lines.pop();
  for (const line of lines) JSON.parse(line);
}
console.log(JSON.stringify({ time: performance.now() - start }));
