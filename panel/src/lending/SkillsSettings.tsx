// The skills added to Korvi, which apps each is lent to, and the person's own Claude Code skills that can be added.
import { ScrollText } from "lucide";
import type { Lending, Skill } from "../lib/lending.ts";
import type { Policy } from "../lib/policy.ts";
import { CleanRow, CleanSection, CleanSwitchRow } from "../ui/cleanParts.tsx";
import { SettingsIcon } from "../ui/icons.tsx";
import { AppIcon, type Pictured } from "../ui/tiles.tsx";
import { fileSizeText, lentSkills, readLending } from "./services.ts";
import "./lending.css";

export type LendingApp = Pictured & { id: string };

function SkillGlyph() {
  return (
    <span class="sk-glyph" aria-hidden="true">
      <SettingsIcon d={ScrollText} />
    </span>
  );
}

const filesText = ({ files }: Skill) => (files === 1 ? "1 file" : `${files} files`);

const addedLine = (skill: Skill) => skill.description || `${filesText(skill)} · ${fileSizeText(skill.bytes ?? 0)}`;

interface Props {
  lending: Partial<Lending> | null | undefined;
  apps: readonly LendingApp[];
  grant: Policy | null;
  busy: boolean;
  /** Without a name, the person picks a folder. */
  onImport?: ((name?: string) => void) | null;
  onRemove?: ((name: string) => void) | null;
  onSet?: ((app: string, skill: string, on: boolean) => void) | null;
}

export function SkillsSettings({ lending, apps, grant, busy, onImport, onRemove, onSet }: Props) {
  const { skills, claude } = readLending(lending);
  const lentTo = (skill: string) => apps.filter((app) => lentSkills(grant, app.id).includes(skill)).length;
  return (
    <div class="sk-stack">
      <CleanSection
        title="Added to Korvi"
        region
        more={onImport ? { label: "Add a folder…", disabled: busy, onPick: () => onImport() } : null}
      >
        <div class="ce-card">
          {skills.length === 0 ? (
            <CleanRow
              className="sk-empty"
              said="No skills yet. Add a folder with a SKILL.md in it, or one of yours from Claude Code below."
            />
          ) : (
            skills.map((skill) => {
              const lent = lentTo(skill.name);
              return (
                <CleanRow
                  key={skill.name}
                  lead={<SkillGlyph />}
                  said={skill.name}
                  translate={false}
                  sub={addedLine(skill)}
                  end={
                    <span class="sk-acts">
                      <span class="sk-lent">{lent === 0 ? "Off" : lent === 1 ? "1 app" : `${lent} apps`}</span>
                      {onRemove && (
                        <button
                          type="button"
                          class="btn"
                          aria-label={`Remove ${skill.name}`}
                          disabled={busy}
                          onClick={() => onRemove(skill.name)}
                        >
                          Remove
                        </button>
                      )}
                    </span>
                  }
                />
              );
            })
          )}
        </div>
        <p class="sk-note">
          A skill reaches an app only when you turn it on for that app, and only on runs that ask for it. Apps never see
          the rest of your setup.
        </p>
      </CleanSection>
      {skills.length > 0 &&
        onSet &&
        apps.map((app) => {
          const lent = lentSkills(grant, app.id);
          return (
            <CleanSection key={app.id} title={app.name ?? app.id} className="sk-app">
              <div class="ce-card">
                {skills.map((skill) => {
                  const on = lent.includes(skill.name);
                  return (
                    <CleanSwitchRow
                      key={skill.name}
                      lead={<AppIcon app={app} />}
                      said={skill.name}
                      translate={false}
                      sub={on ? "Lent" : "Off"}
                      on={on}
                      disabled={busy}
                      onSet={() => onSet(app.id, skill.name, !on)}
                    />
                  );
                })}
              </div>
            </CleanSection>
          );
        })}
      {claude.length > 0 && onImport && (
        <CleanSection title="Yours in Claude Code">
          <div class="ce-card">
            {claude.map((skill) => (
              <CleanRow
                key={skill.name}
                lead={<SkillGlyph />}
                said={skill.name}
                translate={false}
                sub={skill.description || filesText(skill)}
                end={
                  <button
                    type="button"
                    class="btn sk-add"
                    aria-label={`Add ${skill.name}`}
                    disabled={busy}
                    onClick={() => onImport(skill.name)}
                  >
                    Add
                  </button>
                }
              />
            ))}
          </div>
          <p class="sk-note">Adding copies it into Korvi. Changing the original later changes nothing here.</p>
        </CleanSection>
      )}
    </div>
  );
}
