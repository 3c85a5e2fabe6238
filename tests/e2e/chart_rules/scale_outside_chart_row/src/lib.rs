#[derive(KestrionAvroDecode)]
pub struct Reading {
    #[kestrion_chart_scale(kind = log, min = 1)]
    pub speed: f32,
}
