// Drawn only in the gallery: the simpler hero, one ring for the AI nearest its weekly limit and a card for each AI.
import { cardTint } from "../../lib/ais.ts";
import { shownPercent } from "../../lib/limits.ts";
import { useUsageShown } from "../../lib/stores.ts";
import { minutesText } from "../../lib/times.ts";
import { isolated } from "../../lib/words.ts";
import { LogoTile } from "../../ui/tiles.tsx";
import { type HeroAi, heroFacts, placed, type Week } from "./heroModel.ts";
import { UsedLeftFlip } from "./UsedLeftFlip.tsx";
import "./WeekRingHero.css";

interface Props {
  week: Week;
  ais: readonly HeroAi[];
  tasks: Readonly<Record<string, number>>;
  onOpen: (id: string) => void;
}

const radius = 84;
const length = 2 * Math.PI * radius;

export function WeekRingHero({ week, ais, tasks, onOpen }: Props) {
  const [used] = useUsageShown();
  const { rings } = heroFacts(ais);
  const driver = rings[0] ?? null;
  const percent = driver ? shownPercent(driver.left, used) : null;
  const filled = driver ? Math.min(100, Math.max(0, driver.left)) / 100 : 0;

  return (
    <section class="nx-week" aria-label="This week">
      <div class="nx-week-ring">
        <svg viewBox="0 0 200 200" aria-hidden="true">
          <circle class="nx-week-track" cx="100" cy="100" r={radius} />
          {filled > 0 && (
            <circle
              class="nx-week-arc"
              cx="100"
              cy="100"
              r={radius}
              stroke-dasharray={`${length * filled} ${length}`}
              transform="rotate(-90 100 100)"
            />
          )}
        </svg>
        <div class="nx-week-middle">
          <span class="nx-week-label">{driver ? (used ? "Week used" : "Week left") : "This week"}</span>
          <span class="nx-week-figure">
            {percent === null ? minutesText(week.total) : <UsedLeftFlip>{percent}%</UsedLeftFlip>}
          </span>
          <span class="nx-week-who" translate={driver ? false : undefined}>
            {driver ? driver.ai.name : week.runs === 1 ? "1 task" : `${week.runs} tasks`}
          </span>
        </div>
      </div>
      <ul class="nx-week-cards">
        {ais.map((ai) => (
          <WeekCard key={ai.id} ai={ai} tasks={tasks[ai.id] ?? 0} used={used} onOpen={onOpen} />
        ))}
      </ul>
    </section>
  );
}

function WeekCard({
  ai,
  tasks,
  used,
  onOpen,
}: {
  ai: HeroAi;
  tasks: number;
  used: boolean;
  onOpen: (id: string) => void;
}) {
  const { left } = placed(ai);
  const [figure, words] = !ai.installed
    ? ["—", ai.name]
    : left !== null
      ? [`${shownPercent(left, used)}%`, used ? `${isolated(ai.name)} used` : `${isolated(ai.name)} left`]
      : [String(tasks), tasks === 1 ? `${isolated(ai.name)} task` : `${isolated(ai.name)} tasks`];
  return (
    <li>
      <button
        type="button"
        class="nx-week-card"
        data-absent={!ai.installed || undefined}
        style={{ "--tint": cardTint(ai.id) }}
        onClick={() => onOpen(ai.id)}
      >
        <span class="nx-week-logo">
          <LogoTile id={ai.id} name={ai.name} />
        </span>
        <span class="nx-week-value">{figure}</span>
        <span class="nx-week-words" translate={false}>
          {words}
        </span>
        <span class="nx-week-go">{ai.installed ? "Open" : "Get"}</span>
      </button>
    </li>
  );
}
