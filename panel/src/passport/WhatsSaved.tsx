// The three parts of a passport, and how each is kept.
import { CleanRow } from "../ui/cleanParts.tsx";
import "./passport.css";

const parts = [
  ["About you", "Profile, preferences and style", "Reviewed"],
  ["Your world", "People, companies, projects", "Private"],
  ["Feed", "What happened lately", "2 weeks"],
] as const;

export function WhatsSaved() {
  return (
    <div class="pa-block">
      <div class="ce-card">
        {parts.map(([name, holds, kept]) => (
          <CleanRow key={name} said={name} sub={holds} end={<span class="pa-tag">{kept}</span>} />
        ))}
      </div>
      <p class="pa-note">
        Reviewed means you say yes to each one first. Private means no app is ever given it. The feed keeps itself, and
        clears after two weeks.
      </p>
    </div>
  );
}
