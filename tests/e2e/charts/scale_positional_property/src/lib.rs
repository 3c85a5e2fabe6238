#[derive(KestrionAvroDecode)]
pub struct Row {
    #[kestrion_chart_channel(y)]
    #[kestrion_chart_scale(kind = log, linear)]
    pub value: f64,
}
