// Draws an agent's Markdown as elements. A link is a button that hands its address on; nothing else is live.
import { useMemo } from "preact/hooks";
import { type Block, blocksOf, type Run } from "./markdown.ts";
import "./Markdown.css";

interface Props {
  text: string;
  onOpen?: ((url: string) => void) | null;
}

function Runs({ runs, onOpen }: { runs: readonly Run[]; onOpen: Props["onOpen"] }) {
  return runs.map((run, at) => {
    // Runs never move, so their place is their key.
    if (run.kind === "code") return <code key={at}>{run.text}</code>;
    if (run.kind === "bold") return <strong key={at}>{run.text}</strong>;
    if (run.kind === "em") return <em key={at}>{run.text}</em>;
    if (run.kind === "text") return run.text;
    if (!onOpen)
      return (
        <span key={at} title={run.url}>
          {run.text}
        </span>
      );
    return (
      <button key={at} type="button" class="md-link" title={run.url} onClick={() => onOpen(run.url)}>
        {run.text}
      </button>
    );
  });
}

function Drawn({ block, onOpen }: { block: Block; onOpen: Props["onOpen"] }) {
  if (block.kind === "code")
    return (
      <pre class="md-code">
        <code>{block.text}</code>
      </pre>
    );
  if (block.kind === "list") {
    const List = block.numbered ? "ol" : "ul";
    return (
      <List class="md-list">
        {block.items.map((item, at) => (
          <li key={at}>
            <Runs runs={item} onOpen={onOpen} />
          </li>
        ))}
      </List>
    );
  }
  return (
    <p class={block.kind === "heading" ? "md-heading" : undefined}>
      <Runs runs={block.runs} onOpen={onOpen} />
    </p>
  );
}

export function Markdown({ text, onOpen }: Props) {
  const blocks = useMemo(() => blocksOf(text), [text]);
  return (
    <div class="md">
      {blocks.map((block, at) => (
        <Drawn key={at} block={block} onOpen={onOpen} />
      ))}
    </div>
  );
}
