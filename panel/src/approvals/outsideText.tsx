// How text from an app is drawn, so that it cannot pass for something else.

const unseen = /((?![\n\t])[\p{Cc}\p{Cf}\p{Zl}\p{Zp}\p{Default_Ignorable_Code_Point}]|(?! )\p{Zs})/u;

const codePoint = (character: string) =>
  `U+${(character.codePointAt(0) ?? 0).toString(16).toUpperCase().padStart(4, "0")}`;

/** Every character in the order it was sent. One that is invisible, or moves others, shows as its code. */
export function Verbatim({ text }: { text: string }) {
  return (
    <code class="apv-code" translate={false}>
      {text.split(unseen).map((part, at) => (at % 2 ? <mark key={at}>{codePoint(part)}</mark> : part))}
    </code>
  );
}

/** What `Verbatim` shows, as plain text for a sentence of ours that must stay one text. */
export const spelledOut = (text: string) =>
  text
    .split(unseen)
    .map((part, at) => (at % 2 ? codePoint(part) : part))
    .join("");

/** The app's own words inside a sentence of ours, or our wording when it sent none. */
export function Said({ text, or }: { text: string; or?: string }) {
  return text ? <bdi translate={false}>{text}</bdi> : or;
}

export function Initial({ name }: { name: string }) {
  return (
    <span class="apv-mark" aria-hidden="true" translate={false}>
      {[...name][0]?.toUpperCase()}
    </span>
  );
}
