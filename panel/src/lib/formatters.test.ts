import { expect, test } from "vitest";
import { modelDisplay, modelFamily, quantWords } from "./modelNames.ts";
import { countText, keyFingerprint, memorySizeText, sizeText } from "./numbers.ts";
import { cleanTask, splitAttachments } from "./taskText.ts";
import { agoText, clockTime, durationText, minutesText, whenText } from "./times.ts";
import { activityLine, summaryKind } from "./toolWords.ts";
import { hostOf, listInWords, serviceName, shortPath } from "./words.ts";

const noon = new Date(2026, 2, 10, 12).getTime();
const hour = 3_600_000;

test.each([
  [[59_600, 61_000, hour, hour + 90_000, -5].map(durationText), ["1m", "1m 1s", "1h", "1h 1m", "0s"]],
  [[0, 20_000, 2 * hour, 1.5 * hour].map(minutesText), ["0m", "<1m", "2h", "1h 30m"]],
  [
    [-1, 0.5, 3, 13, 40].map((hours) => agoText(noon - hours * hour, noon)),
    ["just now", "30m ago", "3h ago", "yesterday", "Mar 8"],
  ],
  [
    [clockTime(noon - 12 * hour), whenText("junk"), agoText("junk")],
    ["00:00", "", ""],
  ],
  [[999, 1499, 1_250_000, 12_500_000, Number.NaN].map(countText), ["999", "1k", "1.3M", "13M", "0"]],
  [
    [...[1, 1.5e9, 12.4e9, 0, "1"].map(sizeText), memorySizeText(2 ** 34)],
    ["1 MB", "1.5 GB", "12 GB", null, null, "16 GB"],
  ],
  [["/home/ada/x", "/homely/ada"].map(shortPath), ["~/x", "/homely/ada"]],
  [["https://www.a.example/x", "words"].map(hostOf), ["a.example", "words"]],
  [
    [serviceName("calendar"), serviceName("constructor"), listInWords(["a", "b", "c"])],
    ["Google Calendar", "Constructor", "a, b and c"],
  ],
  [["Bash", "Bash ls -l", "Pushed main"].map(activityLine), ["Ran a command", "Ran \u2068ls -l\u2069", "Pushed main"]],
  [["Edit a", "Pushed main", "toString"].map(summaryKind), ["edit", "shell", "file"]],
  [
    ["Hermes-3-Llama", "codestral", "phi-4", "phil"].map(modelFamily),
    ["model-hermes", "model-mistral", "model-phi", null],
  ],
  [["IQ2_XS", "q4_K_M", "BF16", "q7"].map(quantWords), ["Smallest", "Balanced", "Full precision", null]],
])("%j", (texts, expected) => expect(texts).toEqual(expected));

test.each([
  ["org/Qwen2.5-Coder-7B-Instruct-GGUF:Q4_K_M", "Qwen 2.5 Coder", "7B"],
  ["hf.co/owner/gpt-oss-20b-GGUF", "gpt-oss", "20B"],
  ["codellama:13b", "Code Llama", "13B"],
  ["deepseek-r1:1.5b", "DeepSeek R1", "1.5B"],
  ["gemma3n", "Gemma 3n", null],
  ["smollm2:135m", "SmolLM 2", "135M"],
  ["qwen2.5vl:7b", "Qwen 2.5 VL", "7B"],
  ["org/chat", "chat", null],
])("the model %s reads %s", (reference, name, size) => expect(modelDisplay(reference)).toEqual({ name, size }));

test("a task loses its wrappings", () => {
  const page = '<attachment kind="page" title="News" url="https://a.example">text</attachment>';
  const tasks = [
    `<context>a</context> <files>b</files>Is <b>1</b> < 2?\n${page}`,
    page,
    '<attachment title="Cut" ur',
    "<system>x",
  ];
  expect(tasks.map(cleanTask)).toEqual(["Is 1 < 2?", "News", "Cut", null]);
  expect(splitAttachments(`See ${page} this\n\n\n\n<i>now</i>`)).toEqual({
    text: "See this\n\nnow",
    attachments: [{ kind: "page", title: "News", url: "https://a.example" }],
  });
});

test("a key's fingerprint is the start of its digest", async () => {
  expect(await keyFingerprint("A".repeat(43))).toBe("6668 7aad f862 bd77 6c8f c18b 8e9f 8e20");
  await expect(keyFingerprint("!")).rejects.toThrow();
});
