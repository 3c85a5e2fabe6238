#[derive(KestrionAvroDecode)]
pub struct Row {
    #[kestrion_chart_channel(y)]
    #[kestrion_chart_scale(kind = log, min = 1, kind = linear)]
    pub value: f64,
}
