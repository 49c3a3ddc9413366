// The AIs of this machine, as balls in the middle of a honeycomb.
import { useLayoutEffect, useMemo, useRef, useState } from "preact/hooks";
import { baseId } from "../lib/ais.ts";
import { classes } from "../lib/classes.ts";
import { useTimeout } from "../lib/timers.ts";
import { entryOf } from "../lib/words.ts";
import { logoFor, toolMarks } from "../ui/logos.ts";
import { initialOf } from "../ui/tiles.tsx";
import { hiveCells, lensScale, type Point, tipCell } from "./hiveLayout.ts";
import "./Hive.css";

export interface NamedAi {
  id: string;
  name: string;
}

const plates = { "claude-code": "#d97757", "cursor-agent": "#000000" };
const margins = { grok: 0.22, ollama: 0.1, gemini: 0.14, "gemini-cli": 0.14 };

function Face({ id, name }: NamedAi) {
  const logo = logoFor(id);
  const margin = entryOf(margins, baseId(id));
  const style = { scale: `${margin ? 1 - 2 * margin : 1.18}` };
  // Its tile is black, and would sit on the white ball as a square.
  const picture =
    baseId(id) === "grok" ? (
      <svg viewBox="0 0 24 24" style={style} aria-hidden="true">
        <path d={toolMarks.grok} fill-rule="evenodd" />
      </svg>
    ) : (
      <img src={logo} alt="" style={style} />
    );
  return (
    <span class="dia-face" style={{ background: entryOf(plates, baseId(id)) ?? "#ffffff" }}>
      {logo ? picture : initialOf(name)}
    </span>
  );
}

/** With no AIs it is an empty comb, which ripples while `looking`. */
export function Hive({ ais, looking = false }: { ais: NamedAi[]; looking?: boolean }) {
  const box = useRef<HTMLDivElement>(null);
  const [height, setHeight] = useState(420);
  const [settled, setSettled] = useState(false);
  const [lens, setLens] = useState<{ pointer: Point; tip: number | null }>();
  const cells = useMemo(() => hiveCells(ais.length, height), [ais.length, height]);
  useTimeout(() => setSettled(true), 1600);
  useLayoutEffect(() => {
    if (box.current?.clientHeight) setHeight(box.current.clientHeight);
  });

  const follow = ({ clientX, clientY }: PointerEvent) => {
    const frame = box.current?.getBoundingClientRect();
    if (!frame) return;
    const pointer = { x: clientX - frame.left - frame.width / 2, y: clientY - frame.top - frame.height / 2 };
    setLens({ pointer, tip: tipCell(cells.slice(0, ais.length), pointer, lens?.tip ?? null) });
  };

  return (
    <div
      ref={box}
      class={classes("dia-hive", settled && "is-settled", looking && "is-looking")}
      aria-hidden="true"
      translate={false}
      onPointerMove={follow}
      onPointerLeave={() => setLens(undefined)}
    >
      {cells.map((cell, index) => {
        const ai = ais[index];
        const style = {
          "--size": `${cell.size}px`,
          "--delay": `${cell.delay}s`,
          translate: `${cell.x}px ${cell.y}px`,
          scale: `${lens ? lensScale(cell, lens.pointer) : 1}`,
          opacity: cell.opacity,
        };
        return (
          <span key={index} class={classes("dia-ball", !ai && "is-blank")} style={style}>
            {ai && <Face {...ai} />}
            {ai && lens?.tip === index && <span class="dia-tip">{ai.name}</span>}
          </span>
        );
      })}
    </div>
  );
}
